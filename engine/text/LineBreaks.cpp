#include "engine/text/LineBreaks.h"

#include "engine/text/Characters.h"

#include <linebreak.h>

#include <mutex>

namespace engine {

namespace {

/// Its tailoring makes curly quotes open and close, which suits Chinese too, and leaves the apostrophe in its word.
constexpr const char* TAILORING_LANGUAGE = "en";
/// Small kana and the long-vowel mark belong to the syllable before them, which the library overlooks.
constexpr std::u32string_view SYLLABLE_TAILS = U"ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶー";

std::vector<char> findUnicodeBreaks(std::u32string_view paragraph) {
    static std::once_flag initialised;
    std::call_once(initialised, init_linebreak);
    const std::vector<utf32_t> characters(paragraph.begin(), paragraph.end());
    std::vector<char> breaks(characters.size());
    set_linebreaks_utf32(characters.data(), characters.size(), TAILORING_LANGUAGE, breaks.data());
    return breaks;
}

bool mayStartLine(char32_t character) {
    return !isSpace(character) && SYLLABLE_TAILS.find(character) == std::u32string_view::npos;
}

bool isWithinKoreanWord(char32_t before, char32_t after) {
    return !isSpace(before) && (isHangul(before) || isHangul(after));
}

}

std::vector<bool> findLineBreaks(std::u32string_view paragraph) {
    const std::vector<char> breaks = findUnicodeBreaks(paragraph);
    std::vector<bool> allowed(paragraph.size(), true);
    for (std::size_t next = 1; next < paragraph.size(); ++next) {
        const char32_t before = paragraph[next - 1];
        const char32_t after = paragraph[next];
        allowed[next - 1] =
            breaks[next - 1] != LINEBREAK_NOBREAK && mayStartLine(after) && !isWithinKoreanWord(before, after);
    }
    return allowed;
}

}
