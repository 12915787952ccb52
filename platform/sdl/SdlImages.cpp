/*
 * Turns PNG bytes into an image of RGBA pixels and writes such an image to a PNG file, with an SDL
 * surface as the step between.
 */
#include "platform/sdl/SdlImages.h"

#include <SDL_image.h>

#include <memory>

namespace engine {

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr int BITS_PER_PIXEL = 32;

// Judges by the format and not by the pixels: an alpha channel counts even if every pixel is
// solid, and a palette counts because its entries may carry alpha.
bool hasTransparency(SDL_Surface& surface) {
    return surface.format->Amask != 0 || surface.format->palette != nullptr || SDL_HasColorKey(&surface) == SDL_TRUE;
}

}

std::optional<Image> decodePng(std::string_view bytes) {
    // The 1 makes SDL_image close the stream, on failure as well. Empty input gives no stream, and
    // so no image.
    Surface surface(IMG_LoadTyped_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, "PNG"),
                    SDL_FreeSurface);
    if (!surface)
        return std::nullopt;
    // Asked before the conversion, after which every surface has an alpha channel.
    const bool opaque = !hasTransparency(*surface);
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface)
        return std::nullopt;
    // Rows of four-byte pixels have no padding.
    const auto* first = static_cast<const Color4B*>(surface->pixels);
    return Image{surface->w, surface->h, opaque, {first, first + static_cast<std::size_t>(surface->w) * surface->h}};
}

bool savePng(const Image& image, const std::string& path) {
    // The surface borrows the image's pixels and does not free them. SDL wants a mutable pointer,
    // but saving only reads through it.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(
                              const_cast<Color4B*>(image.pixels.data()), image.width, image.height, BITS_PER_PIXEL,
                              image.width * static_cast<int>(sizeof(Color4B)), SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

}
