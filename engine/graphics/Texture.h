#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/graphics/Image.h"

namespace engine {

/// A picture that the renderer holds. One pixel is one point.
class Texture : public Ref {
public:
    Size getSize() const { return size_; }
    bool isOpaque() const { return opaque_; }

    /// Overwrites the pixels from (x, y), counted from the top left.
    virtual void update(int x, int y, const Image& patch) = 0;

protected:
    explicit Texture(const Image& image)
        : size_{static_cast<float>(image.width), static_cast<float>(image.height)}, opaque_(image.opaque) {}

private:
    Size size_;
    bool opaque_;
};

}
