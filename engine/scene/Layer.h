#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A node of the visible size, at the origin.
class Layer : public Node {
public:
    Layer();
};

/// The root of one screen's tree.
class Scene : public Layer {};

/// A rectangle of one colour, by default of the visible size. The colour's opacity becomes the node's.
class ColorLayer final : public Layer {
public:
    explicit ColorLayer(Color4B color);
    ColorLayer(Color4B color, Size size);

protected:
    void draw(DrawList& list, const Transform& toPixels, Color4B tint) override;
};

}
