#pragma once

#include "engine/base/Color.h"

#include <cstddef>
#include <vector>

namespace engine {

/// Pixels in memory, row by row from the top left.
struct Image {
    int width = 0;
    int height = 0;
    /// The picture has no transparency, so it hides whatever lies under it.
    bool opaque = false;
    std::vector<Color4B> pixels;

    static Image filled(int width, int height, Color4B color = {});

    Color4B& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Color4B& at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

}
