#include "engine/graphics/Image.h"

namespace engine {

Image Image::filled(int width, int height, Color4B color) {
    // Row by row, which copies memory in bulk even in a build that is not optimised.
    const std::vector<Color4B> row(width, color);
    Image image{width, height, false, {}};
    image.pixels.reserve(row.size() * height);
    for (int y = 0; y < height; ++y)
        image.pixels.insert(image.pixels.end(), row.begin(), row.end());
    return image;
}

}
