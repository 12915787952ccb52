#include "engine/io/KeptNames.h"

#include <charconv>

namespace engine {

namespace {
constexpr std::string_view KEPT = ".kept";
/// The first copy has no number.
constexpr int FIRST_NUMBERED = 2;
}

std::string keptName(std::string_view name, int number) {
    std::string kept = std::string(name) + std::string(KEPT);
    return number < FIRST_NUMBERED ? kept : kept + std::to_string(number);
}

bool isKeptName(std::string_view name, std::string_view of) {
    if (!name.starts_with(of) || !name.substr(of.size()).starts_with(KEPT))
        return false;
    const std::string_view digits = name.substr(of.size() + KEPT.size());
    if (digits.empty())
        return true;
    int number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // By the rule that makes the name: no sign, no leading zero, nothing after it.
    return error == std::errc() && end == digits.data() + digits.size() && number >= FIRST_NUMBERED &&
           keptName(of, number).size() == name.size();
}

}
