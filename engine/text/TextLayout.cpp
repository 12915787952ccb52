/*
 * Turns UTF-8 text into measured lines. The text is decoded and split at line feeds, and each
 * paragraph goes to one Typesetter, which moves from line start to line start and asks findLineEnd
 * how far each line reaches. The lines gather there in order until takeLines moves them out, so
 * that call comes last.
 */
#include "engine/text/TextLayout.h"

#include "engine/text/Characters.h"
#include "engine/text/LineBreaks.h"
#include "engine/text/Repertoire.h"
#include "engine/text/Utf8.h"

#include <ranges>

namespace engine {

namespace {

/// Keeps rounding from breaking a line that fits exactly.
constexpr float WIDTH_TOLERANCE = 0.01F;

class Typesetter {
public:
    Typesetter(const Font& font, float maxWidth)
        : repertoire_(Repertoire::of(font)), fontSize_(font.size), maxWidth_(maxWidth) {}

    void addParagraph(std::u32string_view paragraph) {
        // An empty paragraph still gives an empty line, where the loop below would give none.
        if (maxWidth_ <= 0 || paragraph.empty())
            return addLine(paragraph);
        const std::vector<bool> breaks = findLineBreaks(paragraph);
        for (std::size_t start = 0; start < paragraph.size();) {
            const std::size_t end = findLineEnd(paragraph, breaks, start);
            addLine(paragraph.substr(start, end - start));
            start = end;
        }
    }

    std::vector<TextLine> takeLines() { return std::move(lines_); }

private:
    static bool isBlank(char32_t character) { return isSpace(character) || isInvisible(character); }

    float getAdvance(char32_t character) const { return repertoire_.getGlyph(character).advance * fontSize_; }

    // The result is always past start, or the caller's loop would never end: even a character
    // wider than the limit gets its line. Blanks may hang over the limit. With 10 points a
    // character and a limit of 50, "ab cd ef" reaches 60 at the second space, which is let
    // through, and 70 at "e", so the line ends at 6.
    std::size_t findLineEnd(std::u32string_view paragraph, const std::vector<bool>& breaks, std::size_t start) const {
        std::size_t lastBreak = start;
        float width = 0;
        for (std::size_t index = start; index < paragraph.size(); ++index) {
            width += getAdvance(paragraph[index]);
            if (width > maxWidth_ + WIDTH_TOLERANCE && index > start && !isBlank(paragraph[index]))
                return lastBreak > start ? lastBreak : index;
            if (breaks[index])
                lastBreak = index + 1;
        }
        return paragraph.size();
    }

    void addLine(std::u32string_view characters) {
        while (!characters.empty() && isBlank(characters.back()))
            characters.remove_suffix(1);
        // Summed after the trim, so blanks that hung over the limit do not count.
        float width = 0;
        for (const char32_t character : characters)
            width += getAdvance(character);
        lines_.push_back({std::u32string(characters), width});
    }

    Repertoire& repertoire_;
    float fontSize_;
    float maxWidth_;
    std::vector<TextLine> lines_;
};

}

std::vector<TextLine> layOutText(std::string_view text, const Font& font, float maxWidth) {
    Typesetter typesetter(font, maxWidth);
    const std::u32string characters = decodeUtf8(text);
    for (const auto paragraph : std::views::split(characters, U'\n'))
        typesetter.addParagraph({paragraph.begin(), paragraph.end()});
    return typesetter.takeLines();
}

}
