/*
 * Turns a character into a white image whose opacity is the glyph's coverage. rasterise loads the
 * outline at the wanted size, copies it out of the face's slot, fattens it if asked to, and
 * renders it. Advances take another path: they are read unscaled and need no size to be set.
 */
#include "platform/sdl/FreeTypeFace.h"

#include FT_ADVANCES_H
#include FT_STROKER_H

#include <cmath>

namespace engine {

namespace {

/// Light hinting sharpens horizontal strokes and leaves the widths alone.
constexpr FT_Int32 LOAD_FLAGS = FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT;
constexpr float SUBPIXELS_PER_PIXEL = 64;
/// At this resolution a typographic point is a pixel.
constexpr FT_UInt DOTS_PER_INCH = 72;

FT_F26Dot6 toSubpixels(float pixels) {
    return std::lround(pixels * SUBPIXELS_PER_PIXEL);
}

/// Replaces the glyph with its outer border. On failure the glyph stays as it is.
void fatten(FT_Glyph& glyph, float pixels) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(glyph->library, &stroker) != 0)
        return;
    FT_Stroker_Set(stroker, toSubpixels(pixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_StrokeBorder(&glyph, stroker, /*inside=*/false, /*destroy=*/true);
    FT_Stroker_Done(stroker);
}

GlyphImage toImage(const FT_BitmapGlyphRec& glyph) {
    const FT_Bitmap& bitmap = glyph.bitmap;
    Image image = Image::filled(static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows));
    // Rows are pitch bytes apart, which can be more than the width, so the width must not be used
    // to find a row.
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            image.at(x, y) = withOpacity(WHITE, bitmap.buffer[y * bitmap.pitch + x]);
    return {std::move(image), glyph.left, glyph.top};
}

}

std::unique_ptr<FreeTypeFace> FreeTypeFace::open(FT_Library library, const std::string& path, int index) {
    FT_Face face = nullptr;
    if (FT_New_Face(library, path.c_str(), index, &face) != 0)
        return nullptr;
    // Takes ownership at once, so that a face refused on the next line is released too. getAdvance
    // divides by units_per_EM, hence the check there.
    auto opened = std::make_unique<FreeTypeFace>(face);
    return FT_IS_SCALABLE(face) && face->units_per_EM > 0 ? std::move(opened) : nullptr;
}

bool FreeTypeFace::hasGlyph(char32_t character) {
    return FT_Get_Char_Index(face_.get(), character) != 0;
}

// The result is in ems: 1024 units in a face of 2048 to the em give 0.5, or 10 pixels at a size of
// 20.
float FreeTypeFace::getAdvance(char32_t character) {
    FT_Fixed units = 0;
    FT_Get_Advance(face_.get(), FT_Get_Char_Index(face_.get(), character), FT_LOAD_NO_SCALE, &units);
    return static_cast<float>(units) / face_->units_per_EM;
}

GlyphImage FreeTypeFace::rasterise(char32_t character, float pixelSize, float outlinePixels) {
    FT_Glyph glyph = nullptr;
    if (!load(character, pixelSize) || FT_Get_Glyph(face_->glyph, &glyph) != 0)
        return {};
    if (outlinePixels > 0)
        fatten(glyph, outlinePixels);
    const bool rendered = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/true) == 0;
    // Made only now because the calls above replace the glyph pointer. A failed rendering leaves
    // the outline in it, which is released here as well.
    const std::unique_ptr<FT_GlyphRec, decltype(&FT_Done_Glyph)> owner(glyph, FT_Done_Glyph);
    return rendered ? toImage(*reinterpret_cast<FT_BitmapGlyph>(glyph)) : GlyphImage{};
}

bool FreeTypeFace::load(char32_t character, float pixelSize) {
    if (pixelSize != pixelSize_) {
        if (FT_Set_Char_Size(face_.get(), 0, toSubpixels(pixelSize), DOTS_PER_INCH, DOTS_PER_INCH) != 0)
            return false;
        // Remembered only after success, so a size that failed is tried again.
        pixelSize_ = pixelSize;
    }
    return FT_Load_Char(face_.get(), character, LOAD_FLAGS) == 0;
}

}
