#pragma once

// Colours, with and without opacity. The opacity is never multiplied into the channels.

#include <cstdint>

namespace engine {

constexpr std::uint8_t OPAQUE = 255;

struct Color3B {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;

    constexpr bool operator==(const Color3B&) const = default;
};

struct Color4B {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr Color3B rgb() const { return {r, g, b}; }
    constexpr bool operator==(const Color4B&) const = default;
};

constexpr Color3B WHITE{255, 255, 255};
constexpr Color3B BLACK{0, 0, 0};

constexpr Color4B withOpacity(Color3B color, std::uint8_t opacity = OPAQUE) {
    return {color.r, color.g, color.b, opacity};
}

/// The product of two channels, where 255 stands for one.
constexpr std::uint8_t modulate(std::uint8_t first, std::uint8_t second) {
    return static_cast<std::uint8_t>((first * second + OPAQUE / 2) / OPAQUE);
}

constexpr Color4B modulate(Color4B first, Color4B second) {
    return {modulate(first.r, second.r), modulate(first.g, second.g), modulate(first.b, second.b),
            modulate(first.a, second.a)};
}

}
