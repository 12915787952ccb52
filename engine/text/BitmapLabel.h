#pragma once

#include "engine/scene/Node.h"

#include <string>

namespace engine {

/// Text whose glyphs are parts of a picture, anchored at its centre.
class BitmapLabel final : public Node {
public:
    /// From a font description in the BMFont text format.
    BitmapLabel(std::string text, const std::string& fontFile);
    /// From a character map: a picture of equal cells that holds consecutive characters from `first` on.
    BitmapLabel(std::string text, const std::string& picture, Size cell, char32_t first);

    const std::string& getText() const;
    void setText(const std::string& text);
};

}
