#include "engine/graphics/DrawList.h"

#include "engine/graphics/Texture.h"

namespace engine {

namespace {

/// A pixel is drawn when its centre is covered, so an edge may fall almost this short of the viewport's.
constexpr float HALF_PIXEL = 0.5F;

bool hasNoTransparency(const Quad& quad) {
    return quad.blend != Blend::Additive && quad.color.a == OPAQUE &&
           (quad.texture == nullptr || quad.texture->isOpaque());
}

Rect pixelCentersOf(const Rect& area) {
    return {area.x + HALF_PIXEL, area.y + HALF_PIXEL, area.width - 2 * HALF_PIXEL, area.height - 2 * HALF_PIXEL};
}

Rect normalisedTexels(const Quad& quad) {
    if (quad.texture == nullptr)
        return {};
    const Size size = quad.texture->getSize();
    return {quad.texels.x / size.width, quad.texels.y / size.height, quad.texels.width / size.width,
            quad.texels.height / size.height};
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
    if (hides && toPixels.isAxisAligned() && shown.contains(pixelCentersOf(viewport_))) {
        vertices_.clear();
        batches_.clear();
    }
    extendBatch(quad.texture, hides ? Blend::Replace : quad.blend);

    const Rect& area = quad.area;
    const Rect uv = normalisedTexels(quad);
    vertices_.push_back({toPixels.apply({area.x, area.maxY()}), quad.color, {uv.x, uv.y}});
    vertices_.push_back({toPixels.apply({area.maxX(), area.maxY()}), quad.color, {uv.maxX(), uv.y}});
    vertices_.push_back({toPixels.apply({area.maxX(), area.y}), quad.color, {uv.maxX(), uv.maxY()}});
    vertices_.push_back({toPixels.apply({area.x, area.y}), quad.color, {uv.x, uv.maxY()}});
}

void DrawList::extendBatch(const Texture* texture, Blend blend) {
    if (batches_.empty() || batches_.back().texture != texture || batches_.back().blend != blend ||
        batches_.back().clip != clip_)
        batches_.push_back({texture, blend, clip_, vertices_.size(), 0});
    batches_.back().vertexCount += VERTICES_PER_QUAD;
}

}
