#pragma once

// The kinds of character that text layout tells apart.

namespace engine {

/// Controls, zero-width marks and variation selectors, which neither draw nor take room.
constexpr bool isInvisible(char32_t character) {
    return character < U' ' || (character >= 0x7F && character <= 0x9F) ||
           (character >= 0x200B && character <= 0x200F) || (character >= 0x2028 && character <= 0x202E) ||
           character == 0x2060 || (character >= 0xFE00 && character <= 0xFE0F) || character == 0xFEFF;
}

/// The ordinary and the ideographic space.
constexpr bool isSpace(char32_t character) {
    return character == U' ' || character == 0x3000;
}

/// Korean syllables and letters.
constexpr bool isHangul(char32_t character) {
    return (character >= 0xAC00 && character <= 0xD7A3) || (character >= 0x1100 && character <= 0x11FF) ||
           (character >= 0x3131 && character <= 0x318E);
}

}
