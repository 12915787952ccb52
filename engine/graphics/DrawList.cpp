/*
 * Gathers a frame's quads as vertices, grouped into batches. A frame starts with reset, then add
 * is called from back to front. Each add drops a quad that cannot be seen, discards everything
 * gathered so far if the new quad hides it, and otherwise appends to the last batch where it can.
 */
#include "engine/graphics/DrawList.h"

#include "engine/graphics/Texture.h"

namespace engine {

namespace {

/// A pixel is drawn when its centre is covered, so an edge may fall almost this short of the viewport's.
constexpr float HALF_PIXEL = 0.5F;

// Additive blending lets what lies beneath shine through, however opaque the quad is.
bool hasNoTransparency(const Quad& quad) {
    return quad.blend != Blend::Additive && quad.color.a == OPAQUE &&
           (quad.texture == nullptr || quad.texture->isOpaque());
}

Rect pixelCentersOf(const Rect& area) {
    return {area.x + HALF_PIXEL, area.y + HALF_PIXEL, area.width - 2 * HALF_PIXEL, area.height - 2 * HALF_PIXEL};
}

/// Never outside the texture, not even by a rounding error: a renderer may refuse the whole batch for that.
Vec2 toUv(const Texture* texture, Vec2 texel) {
    if (texture == nullptr)
        return {};
    const Size size = texture->getSize();
    return {std::clamp(texel.x / size.width, 0.0F, 1.0F), std::clamp(texel.y / size.height, 0.0F, 1.0F)};
}

}

void DrawList::reset(const Rect& viewport, float pixelsPerPoint) {
    viewport_ = viewport;
    clip_ = viewport;
    pixelsPerPoint_ = pixelsPerPoint;
    vertices_.clear();
    batches_.clear();
}

void DrawList::add(const Transform& toPixels, const Quad& quad) {
    const Rect shown = toPixels.boundsOf(quad.area).intersection(clip_);
    if (quad.color.a == 0 || shown.isEmpty())
        return;

    const bool hides = hasNoTransparency(quad);
    // The bounds of a rotated quad cover more than the quad, so only an axis-aligned one counts.
    // On a viewport from 0 to 100, edges at 0.4 and 99.6 suffice, since the outer centres are 0.5
    // and 99.5.
    if (hides && toPixels.isAxisAligned() && shown.contains(pixelCentersOf(viewport_))) {
        vertices_.clear();
        batches_.clear();
    }
    // Must come before the vertices are added: a new batch takes their present count as its first
    // vertex.
    extendBatch(quad.texture, hides ? Blend::Replace : quad.blend);

    const Rect& area = quad.area;
    const Vec2 from = toUv(quad.texture, quad.texels.origin());
    const Vec2 to = toUv(quad.texture, {quad.texels.maxX(), quad.texels.maxY()});
    // The area's maxY is paired with the texels' top, as the node's y runs opposite to the
    // texture's.
    vertices_.push_back({toPixels.apply({area.x, area.maxY()}), quad.color, from});
    vertices_.push_back({toPixels.apply({area.maxX(), area.maxY()}), quad.color, {to.x, from.y}});
    vertices_.push_back({toPixels.apply({area.maxX(), area.y}), quad.color, to});
    vertices_.push_back({toPixels.apply({area.x, area.y}), quad.color, {from.x, to.y}});
}

void DrawList::extendBatch(const Texture* texture, Blend blend) {
    if (batches_.empty() || batches_.back().texture != texture || batches_.back().blend != blend ||
        batches_.back().clip != clip_)
        batches_.push_back({texture, blend, clip_, vertices_.size(), 0});
    batches_.back().vertexCount += VERTICES_PER_QUAD;
}

}
