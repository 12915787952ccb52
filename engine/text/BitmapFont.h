#pragma once

#include "engine/base/Geometry.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Where the glyphs of a font lie in its one picture, and how they are set. All measures are in points.
struct BitmapFont {
    struct Glyph {
        /// From the picture's top left.
        Rect part;
        /// From the pen, at the top of the line, to the glyph's top left: to the right and down.
        Vec2 offset;
        float advance = 0;
    };

    std::string picture;
    float lineHeight = 0;
    std::map<char32_t, Glyph> glyphs;
};

/// Reads the BMFont text format, without kerning. Nothing when the text names no picture, line height or glyph.
std::optional<BitmapFont> parseBitmapFont(std::string_view description);

}
