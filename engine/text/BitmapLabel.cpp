/*
 * Sets text in glyphs cut from one picture, found either through a font description or by dividing
 * the picture into equal cells. Both constructors fill font_ and then lay out the text, and layOut
 * stores a picture part and a node area for each glyph. Drawing only replays that list through the
 * sprite's drawPart.
 */
#include "engine/text/BitmapLabel.h"

#include "engine/Services.h"
#include "engine/io/Files.h"
#include "engine/text/Utf8.h"

#include <filesystem>

namespace engine {

namespace {

BitmapFont readFont(const std::string& file) {
    std::optional<BitmapFont> font = parseBitmapFont(files().read(file).value_or(""));
    if (!font) {
        files().reportBadAsset("font", file);
        // An empty font has no picture and no glyphs, so the label draws nothing.
        return {};
    }
    // The description names its picture relative to itself: fonts/a.fnt with a.png gives
    // fonts/a.png.
    font->picture = std::filesystem::path(file).replace_filename(font->picture);
    return std::move(*font);
}

BitmapFont cutIntoCells(Size picture, Size cell, char32_t character) {
    BitmapFont font;
    // A cell of zero size would keep the loops below from ever ending.
    if (cell.width < 1 || cell.height < 1)
        return font;
    font.lineHeight = cell.height;
    // Goes row by row and leaves out cells that stick out: a picture 50 by 20 with cells 20 by 10
    // gives two columns and two rows, so four characters.
    for (Rect part = Rect::of(cell); part.maxY() <= picture.height; part.y += cell.height)
        for (part.x = 0; part.maxX() <= picture.width; part.x += cell.width)
            font.glyphs[character++] = {part, {}, cell.width};
    return font;
}

}

BitmapLabel::BitmapLabel(std::string text, const std::string& fontFile)
    : text_(std::move(text)), font_(readFont(fontFile)) {
    if (!font_.picture.empty())
        setFrame(spriteFrames().load(font_.picture));
    // Must follow setFrame, which sets the content size to the picture's.
    layOut();
}

BitmapLabel::BitmapLabel(std::string text, const std::string& picture, Size cell, char32_t first)
    : Sprite(picture), text_(std::move(text)), font_(cutIntoCells(getContentSize(), cell, first)) {
    layOut();
}

void BitmapLabel::setText(const std::string& text) {
    if (text == text_)
        return;
    text_ = text;
    layOut();
}

void BitmapLabel::draw(DrawList& list, const Transform& toPixels, Color4B tint) {
    for (const PlacedGlyph& glyph : glyphs_)
        drawPart(list, toPixels, tint, glyph.part, glyph.area);
}

void BitmapLabel::layOut() {
    const auto lineCount = text_.empty() ? 0 : std::ranges::count(text_, '\n') + 1;
    Size size{0, static_cast<float>(lineCount) * font_.lineHeight};
    Vec2 pen{0, size.height};
    glyphs_.clear();
    for (const char32_t character : decodeUtf8(text_)) {
        if (character == U'\n') {
            pen = {0, pen.y - font_.lineHeight};
        } else if (const auto entry = font_.glyphs.find(character); entry != font_.glyphs.end()) {
            const auto& [part, offset, advance] = entry->second;
            // An area starts at its bottom edge: with the pen at 20, an offset of 3 down and a
            // height of 10, that is 7.
            glyphs_.push_back({part, {pen.x + offset.x, pen.y - offset.y - part.height, part.width, part.height}});
            pen.x += advance;
            size.width = std::max(size.width, pen.x);
        }
    }
    setContentSize(size);
}

}
