#pragma once

#include "engine/graphics/DrawList.h"
#include "engine/graphics/Texture.h"

#include <map>
#include <vector>

namespace engine {

class Typeface;

/// Rasterises each glyph once, into a few textures that all labels share. It starts afresh when they are full or the
/// window's scale changes.
class GlyphAtlas {
public:
    /// The largest font size, in pixels, whose glyphs are sure to fit a page.
    static constexpr float MAX_PIXEL_SIZE = 400;
    static constexpr std::size_t MAX_PAGES = 6;

    struct Key {
        Typeface* face;
        char32_t character;
        float pixelSize;
        float outlinePixels;

        auto operator<=>(const Key&) const = default;
    };

    void setPixelsPerPoint(float pixelsPerPoint);
    /// The quad's area is in pixels from the pen, y up. A glyph without ink has no texture.
    const Quad& getQuad(const Key& key);
    /// Changes at each fresh start. The quads given before it are good only until the end of the current frame.
    unsigned getGeneration() const { return generation_; }

private:
    /// The row of the last page that is being filled, from left to right.
    struct Shelf {
        int nextX = 0;
        int y = 0;
        int height = 0;
    };

    Quad rasterise(const Key& key);
    bool makeRoom(int width, int height);
    bool addPage();
    void startAfresh();

    std::map<Key, Quad> quads_;
    std::vector<Handle<Texture>> pages_;
    Shelf shelf_;
    float pixelsPerPoint_ = 0;
    unsigned generation_ = 0;
};

}
