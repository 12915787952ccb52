/*
 * Converts between UTF-8 bytes and UTF-32 characters. Decoding eats the view from its front, one
 * character or one replacement at a time, until nothing is left. Both directions use the table of
 * the smallest character for each length: decoding to refuse forms longer than needed, encoding to
 * choose the length.
 */
#include "engine/text/Utf8.h"

#include <array>
#include <bit>

namespace engine {

namespace {

constexpr int BITS_PER_CONTINUATION = 6;
constexpr unsigned char CONTINUATION_MARK = 0x80;
constexpr unsigned char CONTINUATION_PAYLOAD = 0x3F;
constexpr char32_t FIRST_SURROGATE = 0xD800;
constexpr char32_t LAST_SURROGATE = 0xDFFF;
constexpr char32_t LAST_CHARACTER = 0x10FFFF;
constexpr std::array<char32_t, 5> SMALLEST_OF_LENGTH{0, 0, 0x80, 0x800, 0x10000};

std::size_t countLeadingOnes(char byte) {
    return std::countl_one(static_cast<unsigned char>(byte));
}

bool isWellFormed(char32_t character, std::size_t length) {
    return character >= SMALLEST_OF_LENGTH[length] && character <= LAST_CHARACTER &&
           (character < FIRST_SURROGATE || character > LAST_SURROGATE);
}

char32_t takeCharacter(std::string_view& bytes) {
    const std::size_t length = countLeadingOnes(bytes.front());
    // Drops the leading ones that give the length. For 0xC3 0xA9 the length is 2 and the mask
    // 0x3F, which leaves 3; the second byte adds 0x29, and 3 << 6 | 0x29 is 0xE9.
    char32_t character = bytes.front() & (0xFF >> length);
    bytes.remove_prefix(1);
    if (length == 0)
        return character;
    if (length == 1 || length >= SMALLEST_OF_LENGTH.size())
        return REPLACEMENT_CHARACTER;
    for (std::size_t taken = 1; taken < length; ++taken) {
        // The byte that does not fit stays in the view and starts the next character, so a letter
        // after a sequence cut short is kept.
        if (bytes.empty() || countLeadingOnes(bytes.front()) != 1)
            return REPLACEMENT_CHARACTER;
        character = character << BITS_PER_CONTINUATION | (bytes.front() & CONTINUATION_PAYLOAD);
        bytes.remove_prefix(1);
    }
    return isWellFormed(character, length) ? character : REPLACEMENT_CHARACTER;
}

void appendCharacter(std::string& bytes, char32_t character) {
    std::size_t length = SMALLEST_OF_LENGTH.size() - 1;
    // Stops at length 1 at the latest, as its smallest character is 0.
    while (character < SMALLEST_OF_LENGTH[length])
        --length;
    // The cast below cuts this to its low byte: 0xC0 for length 2.
    const unsigned leadingOnes = length == 1 ? 0 : ~(0xFFU >> length);
    std::size_t shift = (length - 1) * BITS_PER_CONTINUATION;
    bytes += static_cast<char>(leadingOnes | character >> shift);
    while (shift > 0) {
        shift -= BITS_PER_CONTINUATION;
        bytes += static_cast<char>(CONTINUATION_MARK | (character >> shift & CONTINUATION_PAYLOAD));
    }
}

}

std::u32string decodeUtf8(std::string_view bytes) {
    std::u32string text;
    text.reserve(bytes.size());
    while (!bytes.empty())
        text += takeCharacter(bytes);
    return text;
}

std::string encodeUtf8(std::u32string_view text) {
    std::string bytes;
    for (const char32_t character : text)
        appendCharacter(bytes, character);
    return bytes;
}

}
