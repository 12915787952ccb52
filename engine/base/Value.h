#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace engine {

class Value;
using ValueVector = std::vector<Value>;
using ValueMap = std::map<std::string, Value, std::less<>>;

/// A value of a property list or an event's payload. The `as` readers never fail: they convert between numbers,
/// booleans and text, and give zero or an empty result for anything else.
class Value {
public:
    /// A property-list element that the engine carries without understanding it, such as a date.
    struct Verbatim {
        std::string element;
        std::string text;
        bool operator==(const Verbatim&) const = default;
    };
    using Content =
        std::variant<std::monostate, bool, std::int64_t, double, std::string, ValueVector, ValueMap, Verbatim>;

    Value() = default;
    Value(bool flag) : content_(flag) {}
    Value(int number) : content_(std::int64_t{number}) {}
    Value(std::int64_t number) : content_(number) {}
    Value(double number) : content_(number) {}
    Value(const char* text) : content_(std::string(text)) {}
    Value(std::string text) : content_(std::move(text)) {}
    Value(ValueVector items) : content_(std::move(items)) {}
    Value(ValueMap entries) : content_(std::move(entries)) {}
    Value(Verbatim verbatim) : content_(std::move(verbatim)) {}

    bool isNull() const { return std::holds_alternative<std::monostate>(content_); }
    bool asBool() const { return asDouble() != 0; }
    /// A number beyond the range of an int gives the nearest int.
    int asInt() const;
    double asDouble() const;
    float asFloat() const;
    std::string asString() const;
    const ValueVector& asVector() const;
    const ValueMap& asMap() const;
    const Content& getContent() const { return content_; }

    /// The entry of a map or a vector; a null value when there is none.
    const Value& at(std::string_view key) const;
    const Value& at(std::size_t index) const;

    bool operator==(const Value& other) const;

private:
    Content content_;
};

}
