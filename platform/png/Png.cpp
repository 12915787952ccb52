/*
 * Decodes and writes PNG through libpng's simplified API, with pixels in memory as RGBA, eight
 * bits a channel, whatever layout a file has. PngImage ties libpng's state to a scope, so each
 * early return frees it.
 */
#include "platform/png/Png.h"

#include <png.h>

namespace engine {

namespace {

/// Keeps a damaged header from asking for gigabytes.
constexpr png_uint_32 LONGEST_SIDE = 4096;

struct PngImage : png_image {
    PngImage() : png_image{} { version = PNG_IMAGE_VERSION; }
    PngImage(const PngImage&) = delete;
    PngImage& operator=(const PngImage&) = delete;
    ~PngImage() { png_image_free(this); }
};

}

std::optional<Image> decodePng(std::string_view bytes) {
    PngImage png;
    if (png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()) == 0 || png.width > LONGEST_SIDE ||
        png.height > LONGEST_SIDE)
        return std::nullopt;
    Image image = Image::filled(static_cast<int>(png.width), static_cast<int>(png.height));
    // Must be read before format is overwritten with the layout wanted from libpng, which has the
    // alpha flag set for any file.
    image.opaque = (png.format & PNG_FORMAT_FLAG_ALPHA) == 0;
    png.format = PNG_FORMAT_RGBA;
    // A row stride of 0 means tightly packed rows.
    if (png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr) == 0)
        return std::nullopt;
    return image;
}

bool savePng(const Image& image, const std::string& path) {
    PngImage png;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_RGBA;
    return png_image_write_to_file(&png, path.c_str(), 0, image.pixels.data(), 0, nullptr) != 0;
}

}
