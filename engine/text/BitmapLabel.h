#pragma once

#include "engine/scene/Sprite.h"
#include "engine/text/BitmapFont.h"

#include <string>
#include <vector>

namespace engine {

/// Text whose glyphs are parts of a picture, anchored at its centre. Characters that the picture lacks are left out.
class BitmapLabel final : public Sprite {
public:
    /// From a font description in the BMFont text format.
    BitmapLabel(std::string text, const std::string& fontFile);
    /// From a character map: a picture of equal cells that holds consecutive characters from `first` on.
    BitmapLabel(std::string text, const std::string& picture, Size cell, char32_t first);

    const std::string& getText() const { return text_; }
    void setText(const std::string& text);

protected:
    void draw(DrawList& list, const Transform& toPixels, Color4B tint) override;

private:
    struct PlacedGlyph {
        Rect part;
        Rect area;
    };

    void layOut();

    std::string text_;
    BitmapFont font_;
    std::vector<PlacedGlyph> glyphs_;
};

}
