/*
 * Packs rasterised glyphs into texture pages, row by row, and remembers the quad of each key. A
 * lookup that misses rasterises the glyph, finds room on the last page and uploads the image
 * there. When the page limit is reached or the scale changes, pages and quads are dropped together
 * and the generation goes up, which tells holders of old quads to ask again.
 */
#include "engine/text/GlyphAtlas.h"

#include "engine/Services.h"
#include "engine/ports/FontSource.h"
#include "engine/ports/Platform.h"
#include "engine/ports/Renderer.h"

namespace engine {

namespace {

constexpr int PAGE_SIDE = 1024;
/// Keeps filtering from mixing neighbours.
constexpr int GUTTER = 1;
// An image of this side still fits exactly: 1 + 1022 + 1 = 1024.
constexpr int USABLE_SIDE = PAGE_SIDE - 2 * GUTTER;
/// White, because filtering mixes this colour into a glyph's edge.
constexpr Color4B BLANK = withOpacity(WHITE, 0);

Rect rectOf(int x, int y, const Image& image) {
    return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(image.width),
            static_cast<float>(image.height)};
}

}

void GlyphAtlas::setPixelsPerPoint(float pixelsPerPoint) {
    if (std::exchange(pixelsPerPoint_, pixelsPerPoint) != pixelsPerPoint)
        startAfresh();
}

const Quad& GlyphAtlas::getQuad(const Key& key) {
    if (const auto known = quads_.find(key); known != quads_.end())
        return known->second;
    // Must finish before the map is touched, as it may start afresh and clear quads_. Empty quads
    // are remembered too, so a glyph without ink is not rasterised again.
    const Quad quad = rasterise(key);
    return quads_[key] = quad;
}

Quad GlyphAtlas::rasterise(const Key& key) {
    const auto [image, left, top] = key.face->rasterise(key.character, key.pixelSize, key.outlinePixels);
    if (image.pixels.empty() || !makeRoom(image.width, image.height))
        return {};
    Texture& page = *pages_.back();
    page.update(shelf_.nextX, shelf_.y, image);
    // The area starts at the image's bottom: a top of 8 and a height of 10 give -2, which is 2
    // below the baseline.
    const Quad quad{rectOf(left, top - image.height, image), &page, rectOf(shelf_.nextX, shelf_.y, image)};
    shelf_.nextX += image.width + GUTTER;
    shelf_.height = std::max(shelf_.height, image.height);
    return quad;
}

bool GlyphAtlas::makeRoom(int width, int height) {
    if (width > USABLE_SIDE || height > USABLE_SIDE)
        return false;
    // A full row closes, and the next begins below its tallest glyph.
    if (shelf_.nextX + width + GUTTER > PAGE_SIDE)
        shelf_ = {GUTTER, shelf_.y + shelf_.height + GUTTER};
    // After a fresh start shelf_ still holds old values, but the empty page list leads to addPage,
    // which resets it.
    const bool fits = !pages_.empty() && shelf_.y + height + GUTTER <= PAGE_SIDE;
    return fits || addPage();
}

bool GlyphAtlas::addPage() {
    if (pages_.size() == MAX_PAGES)
        startAfresh();
    Handle<Texture> page = platform().getRenderer().createTexture(Image::filled(PAGE_SIDE, PAGE_SIDE, BLANK));
    if (!page)
        return false;
    pages_.push_back(std::move(page));
    shelf_ = {GUTTER, GUTTER};
    return true;
}

void GlyphAtlas::startAfresh() {
    // The frame that is being built may already refer to the pages.
    for (const Handle<Texture>& page : pages_) {
        // The extra reference, given up later by autorelease, keeps a page alive after pages_ lets
        // go of it.
        page->retain();
        page->autorelease();
    }
    pages_.clear();
    quads_.clear();
    ++generation_;
}

}
