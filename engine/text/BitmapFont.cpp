/*
 * Parses a font description line by line into a BitmapFont. takeUntil does all the cutting: it
 * splits the text into lines, and Record uses it again to split a line into a tag and its values.
 * The parser then picks the tags it knows and skips the others.
 */
#include "engine/text/BitmapFont.h"

#include <charconv>

namespace engine {

namespace {

constexpr std::string_view BLANKS = " \t\r";

/// Removes and gives the text up to the first of the delimiters, which is removed too.
std::string_view takeUntil(std::string_view& text, std::string_view delimiters) {
    // Without a delimiter find_first_of gives npos and the whole text is taken. The min then keeps
    // remove_prefix from running past the end.
    const std::string_view taken = text.substr(0, text.find_first_of(delimiters));
    text.remove_prefix(std::min(taken.size() + 1, text.size()));
    return taken;
}

/// One line of a description: a tag, then pairs such as `x=12` or `file="a b.png"`.
class Record {
public:
    explicit Record(std::string_view line) : tag_(takeUntil(line, BLANKS)) {
        while (line.find('=') != std::string_view::npos) {
            // The loop has found an equals sign, which is no blank, so find_first_not_of cannot
            // give npos here.
            line.remove_prefix(line.find_first_not_of(BLANKS));
            const std::string_view key = takeUntil(line, "=");
            // A quoted value ends at the next quote and may hold blanks; a bare one ends at the
            // first blank.
            const bool quoted = line.starts_with('"');
            line.remove_prefix(quoted ? 1 : 0);
            values_[key] = takeUntil(line, quoted ? "\"" : BLANKS);
        }
    }

    std::string_view getTag() const { return tag_; }

    std::string_view getText(std::string_view key) const {
        const auto entry = values_.find(key);
        return entry != values_.end() ? entry->second : "";
    }

    int getInt(std::string_view key) const {
        const std::string_view text = getText(key);
        int number = 0;
        // On failure from_chars leaves number alone, so a missing or unreadable value counts as 0.
        // A char line without a page thus belongs to page 0.
        std::from_chars(text.data(), text.data() + text.size(), number);
        return number;
    }

    float getMeasure(std::string_view key) const { return static_cast<float>(getInt(key)); }

private:
    std::string_view tag_;
    // Keys and values are views into the description, so a record must not outlive that text.
    std::map<std::string_view, std::string_view> values_;
};

BitmapFont::Glyph toGlyph(const Record& record) {
    return {{record.getMeasure("x"), record.getMeasure("y"), record.getMeasure("width"), record.getMeasure("height")},
            {record.getMeasure("xoffset"), record.getMeasure("yoffset")},
            record.getMeasure("xadvance")};
}

}

std::optional<BitmapFont> parseBitmapFont(std::string_view description) {
    BitmapFont font;
    while (!description.empty()) {
        const Record record(takeUntil(description, "\n"));
        if (record.getTag() == "common")
            font.lineHeight = record.getMeasure("lineHeight");
        else if (record.getTag() == "page" && record.getInt("id") == 0)
            font.picture = record.getText("file");
        else if (record.getTag() == "char" && record.getInt("page") == 0)
            font.glyphs[static_cast<char32_t>(record.getInt("id"))] = toGlyph(record);
    }
    if (font.picture.empty() || font.lineHeight <= 0 || font.glyphs.empty())
        return std::nullopt;
    return font;
}

}
