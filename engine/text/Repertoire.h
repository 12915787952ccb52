#pragma once

#include "engine/text/Font.h"

#include <string>
#include <unordered_map>

namespace engine {

class Typeface;

/// The glyphs of one font at any size: those of its own face, and those that system fonts lend it.
class Repertoire {
public:
    struct Glyph {
        /// Null for a character that draws nothing.
        Typeface* face = nullptr;
        /// As a fraction of the font size.
        float advance = 0;
        bool borrowed = false;
    };

    /// Shared by all who use the font, until the end of the run. A file that is missing or damaged costs one line of
    /// error, and the system's default font stands in for it.
    static Repertoire& of(const Font& font);

    explicit Repertoire(const Font& font);

    const Glyph& getGlyph(char32_t character);

private:
    Glyph findGlyph(char32_t character) const;

    Typeface* ownFace_;
    std::string systemName_;
    std::unordered_map<char32_t, Glyph> glyphs_;
};

}
