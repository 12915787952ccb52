#pragma once

#include "engine/text/Font.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// One line of laid-out text, without the spaces at its end. Its width is in points.
struct TextLine {
    std::u32string characters;
    float width = 0;
};

/// Breaks UTF-8 text at its line feeds and, when `maxWidth` is above 0, wherever a line would grow wider. A word that
/// is too wide for any line is broken. Empty text has no lines.
std::vector<TextLine> layOutText(std::string_view text, const Font& font, float maxWidth);

}
