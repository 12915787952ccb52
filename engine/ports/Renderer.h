#pragma once

#include "engine/graphics/Image.h"
#include "engine/graphics/Texture.h"

namespace engine {

class DrawList;

/// Turns pictures into textures, and lists of quads into pixels. Textures are sampled with linear filtering.
class Renderer {
public:
    virtual ~Renderer() = default;

    /// Null when the device refuses the picture.
    virtual Handle<Texture> createTexture(const Image& image) = 0;
    /// Shows the list as the next frame, over black.
    virtual void present(const DrawList& list) = 0;
    /// Draws the list over transparency, off screen.
    virtual Image drawToImage(const DrawList& list, int width, int height) = 0;
};

}
