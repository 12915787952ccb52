/*
 * Turns the text of a property list into a particle description, bringing numbers into range on
 * the way so that the simulation need not check them. Text that does not parse is treated as an
 * empty map, which names no texture and therefore gives nothing.
 */
#include "engine/scene/ParticleDescription.h"

#include "engine/io/PropertyList.h"

#include <charconv>
#include <limits>

namespace engine {

namespace {

constexpr double MAX_MAGNITUDE = 10000;
constexpr double MAX_LIFE = 60;
constexpr std::string_view COLOR_PATTERN = "#RRGGBB";
constexpr int HEXADECIMAL = 16;

float readNumber(const Value& value, double least = -MAX_MAGNITUDE, double most = MAX_MAGNITUDE) {
    const double number = value.asDouble();
    // NaN needs its own case, since clamp would let it through.
    return std::isnan(number) ? 0 : static_cast<float>(std::clamp(number, least, most));
}

float readAmount(const Value& value, double most = MAX_MAGNITUDE) {
    return readNumber(value, 0, most);
}

Varying readVarying(const Value& entries, const std::string& key) {
    // For the key "speed" this reads "speed" and "speedVariance". The variance cannot be negative.
    return {readNumber(entries.at(key)), readAmount(entries.at(key + "Variance"))};
}

/// White when the text is not a colour.
Color3B parseColor(std::string_view text) {
    if (text.size() != COLOR_PATTERN.size() || !text.starts_with('#'))
        return WHITE;
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is not a hexadecimal digit, so "#12G456" ends
    // early and gives white.
    if (std::from_chars(text.data() + 1, end, bits, HEXADECIMAL).ptr != end)
        return WHITE;
    // For "#FF8000" the shifts and casts leave 255, 128 and 0.
    return {static_cast<std::uint8_t>(bits >> 16), static_cast<std::uint8_t>(bits >> 8),
            static_cast<std::uint8_t>(bits)};
}

std::vector<Color3B> readColors(const Value& value) {
    std::vector<Color3B> colors;
    for (const Value& color : value.asVector())
        colors.push_back(parseColor(color.asString()));
    // The list must not be empty: a particle picks its colour by a remainder of the list's size.
    return colors.empty() ? std::vector{WHITE} : colors;
}

float readDuration(const Value& value) {
    const float seconds = readNumber(value);
    // Any negative number, such as -1, stands for an effect without end.
    return seconds < 0 ? std::numeric_limits<float>::infinity() : seconds;
}

// A missing opacity counts as 1. The mean life and its variance are each capped at MAX_LIFE, so a
// particle lives for 120 seconds at most.
ParticleDescription describe(const Value& entries) {
    return {
        .texture = entries.at("texture").asString(),
        .additive = entries.at("additive").asBool(),
        .colors = readColors(entries.at("colors")),
        .opacity = entries.at("opacity").isNull() ? 1 : readAmount(entries.at("opacity"), 1),
        .burst = static_cast<int>(readAmount(entries.at("burst"), ParticleDescription::MAX_PARTICLES)),
        .rate = readAmount(entries.at("rate")),
        .duration = readDuration(entries.at("duration")),
        .life = {readAmount(entries.at("life"), MAX_LIFE), readAmount(entries.at("lifeVariance"), MAX_LIFE)},
        .sourceX = {0, readAmount(entries.at("spreadX"))},
        .sourceY = {readNumber(entries.at("offsetY")), readAmount(entries.at("spreadY"))},
        .angle = readVarying(entries, "angle"),
        .speed = readVarying(entries, "speed"),
        .gravity = {readNumber(entries.at("gravityX")), readNumber(entries.at("gravityY"))},
        .drag = readAmount(entries.at("drag")),
        .spin = readVarying(entries, "spin"),
        .startSize = readAmount(entries.at("startSize")),
        .endSize = readAmount(entries.at("endSize")),
        .sizeFactor = {1, readAmount(entries.at("sizeVariance"), 1)},
        .fadeIn = readAmount(entries.at("fadeIn"), 1),
    };
}

}

std::size_t ParticleDescription::getCapacity() const {
    // Emission at a steady rate for the longest life gives the number alive besides the burst. A
    // burst of 20, a rate of 10 and a life of 2 ± 0.5 make 20 + 25 = 45. Within the parser's
    // bounds the product is at most 10000 * 120, which fits an int.
    const int steady = static_cast<int>(std::ceil(rate * (life.mean + life.variance)));
    return std::min(burst + steady, MAX_PARTICLES);
}

std::optional<ParticleDescription> parseParticleDescription(std::string_view propertyList) {
    ParticleDescription description = describe(parsePropertyList(propertyList).value_or(ValueMap{}));
    if (description.texture.empty())
        return std::nullopt;
    return description;
}

}
