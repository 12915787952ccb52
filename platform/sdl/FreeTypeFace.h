#pragma once

#include "engine/ports/FontSource.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <memory>
#include <string>

namespace engine {

/// A scalable face, read and rasterised by FreeType.
class FreeTypeFace final : public Typeface {
public:
    /// Null when the file holds no such face, or one without outlines. The library must outlive the face.
    static std::unique_ptr<FreeTypeFace> open(FT_Library library, const std::string& path, int index);

    explicit FreeTypeFace(FT_Face face) : face_(face, FT_Done_Face) {}

    bool hasGlyph(char32_t character) override;
    float getAdvance(char32_t character) override;
    GlyphImage rasterise(char32_t character, float pixelSize, float outlinePixels) override;

private:
    bool load(char32_t character, float pixelSize);

    std::unique_ptr<FT_FaceRec, decltype(&FT_Done_Face)> face_;
    float pixelSize_ = 0;
};

}
