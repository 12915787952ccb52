// Bitmap font descriptions: a font that is read has a picture, a line height and glyphs.

#include "engine/text/BitmapFont.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::optional<engine::BitmapFont> font = engine::parseBitmapFont({reinterpret_cast<const char*>(data), size});
    if (font && (font->picture.empty() || !(font->lineHeight > 0) || font->glyphs.empty()))
        std::abort();
    return 0;
}
