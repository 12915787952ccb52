#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

#include <span>
#include <vector>

namespace engine {

class Texture;

/// `Replace` is the list's own choice for a quad that has no transparency.
enum class Blend { Alpha, Additive, Replace };

/// `position` is in pixels from the frame's top left; `uv` runs from 0 to 1, from the texture's top left.
struct Vertex {
    Vec2 position;
    Color4B color;
    Vec2 uv;
};

/// A rectangle of a node, filled with a part of a texture (in pixels from its top left) or, without one, a colour.
struct Quad {
    Rect area;
    const Texture* texture = nullptr;
    Rect texels{};
    Color4B color = withOpacity(WHITE);
    Blend blend = Blend::Alpha;
};

/// Consecutive quads that one draw call can draw.
struct Batch {
    const Texture* texture;
    Blend blend;
    Rect clip;
    std::size_t firstVertex;
    std::size_t vertexCount;
};

/// One frame's quads, back to front. It leaves out what is off screen or wholly hidden, and keeps its memory from
/// frame to frame.
class DrawList {
public:
    /// Each quad is a parallelogram: top left, top right, bottom right, bottom left, as its picture has them.
    static constexpr std::size_t VERTICES_PER_QUAD = 4;

    void reset(const Rect& viewport, float pixelsPerPoint);
    /// `toPixels` leads from the node's coordinates to the frame's.
    void add(const Transform& toPixels, const Quad& quad);

    /// The clip is in pixels.
    const Rect& getClip() const { return clip_; }
    void setClip(const Rect& clip) { clip_ = clip; }
    float getPixelsPerPoint() const { return pixelsPerPoint_; }

    std::span<const Vertex> getVertices() const { return vertices_; }
    std::span<const Batch> getBatches() const { return batches_; }

private:
    void extendBatch(const Texture* texture, Blend blend);

    Rect viewport_;
    Rect clip_;
    float pixelsPerPoint_ = 1;
    std::vector<Vertex> vertices_;
    std::vector<Batch> batches_;
};

}
