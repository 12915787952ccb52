/*
 * Converts a value to the kind its reader asks for. Numeric readers all go through asDouble, which
 * parses the result of asString when the content is no number or flag; asString must therefore
 * never call asDouble. Containers and entries are returned by reference, either to the value's own
 * content or to shared empty objects that outlive it.
 */
#include "engine/base/Value.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace engine {

namespace {

// Null itself, so chained lookups through a missing entry end here again.
const Value NO_VALUE;

template <class Number>
Number nearest(double number) {
    using Limits = std::numeric_limits<Number>;
    // Clamp lets NaN through, and casting that to an integer is undefined. As an int, 3e9 gives
    // 2147483647 and 2.9 gives 2.
    return std::isnan(number) ? 0 : static_cast<Number>(std::clamp<double>(number, Limits::lowest(), Limits::max()));
}

template <class Container>
const Container& containerOrEmpty(const Value::Content& content) {
    static const Container EMPTY;
    const auto* container = std::get_if<Container>(&content);
    return container != nullptr ? *container : EMPTY;
}

std::string toShortestText(double number) {
    std::array<char, 32> digits{};
    return {digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr};
}

}

int Value::asInt() const {
    return nearest<int>(asDouble());
}

float Value::asFloat() const {
    return nearest<float>(asDouble());
}

double Value::asDouble() const {
    if (const auto* flag = std::get_if<bool>(&content_))
        return *flag ? 1 : 0;
    if (const auto* integer = std::get_if<std::int64_t>(&content_))
        return static_cast<double>(*integer);
    if (const auto* real = std::get_if<double>(&content_))
        return *real;
    const std::string text = asString();
    // Stays 0 when nothing parses or the number overflows; "12px" gives 12, " 12" gives 0.
    double number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

std::string Value::asString() const {
    if (const auto* text = std::get_if<std::string>(&content_))
        return *text;
    if (const auto* flag = std::get_if<bool>(&content_))
        return *flag ? "1" : "0";
    if (const auto* integer = std::get_if<std::int64_t>(&content_))
        return std::to_string(*integer);
    if (const auto* real = std::get_if<double>(&content_))
        return toShortestText(*real);
    if (const auto* verbatim = std::get_if<Verbatim>(&content_))
        return verbatim->text;
    return {};
}

const ValueVector& Value::asVector() const {
    return containerOrEmpty<ValueVector>(content_);
}

const ValueMap& Value::asMap() const {
    return containerOrEmpty<ValueMap>(content_);
}

const Value& Value::at(std::string_view key) const {
    const auto found = asMap().find(key);
    return found != asMap().end() ? found->second : NO_VALUE;
}

const Value& Value::at(std::size_t index) const {
    return index < asVector().size() ? asVector()[index] : NO_VALUE;
}

bool Value::operator==(const Value& other) const {
    // The kinds must match too: an integer 1 differs from a double 1.0.
    return content_ == other.content_;
}

}
