#pragma once

#include "engine/graphics/Image.h"

#include <memory>
#include <string>

namespace engine {

/// A glyph in white, its shape in the opacity. `left` and `top` lead from the pen, on the baseline, to the image's
/// top-left corner, in pixels to the right and up.
struct GlyphImage {
    Image image;
    int left = 0;
    int top = 0;
};

/// One face of a font file, at any size.
class Typeface {
public:
    virtual ~Typeface() = default;

    virtual bool hasGlyph(char32_t character) = 0;
    /// As a fraction of the font size, unhinted, so that a text breaks alike at every window size.
    virtual float getAdvance(char32_t character) = 0;
    /// With an outline above 0 the glyph is that many pixels fatter all round.
    virtual GlyphImage rasterise(char32_t character, float pixelSize, float outlinePixels) = 0;
};

/// Opens font files and finds the system's fonts. The faces live as long as the source.
class FontSource {
public:
    virtual ~FontSource() = default;

    /// Null when the file is not a font.
    virtual Typeface* openFile(const std::string& path) = 0;
    /// The system font nearest to `name` (the default one when empty) that has the character; null when none has.
    virtual Typeface* findSystemFont(const std::string& name, char32_t character) = 0;
};

}
