/*
 * Breaks text into lines, places their glyphs as quads from the shared atlas and draws them.
 * Changing text, font or dimensions lays out the lines again at once, which also sets the content
 * size. The quads wait until draw, since they depend on the window's scale: an empty or outdated
 * generation_ makes draw place them anew, and otherwise it reuses them. Colours are applied on
 * each draw, so changing them leaves the quads valid.
 */
#include "engine/text/Label.h"

#include "engine/Services.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/Repertoire.h"

namespace engine {

namespace {

/// The middle of ideographs, and nearly that of Latin capitals, above the baseline as a fraction of the font size.
constexpr float MIDDLE_ABOVE_BASELINE = 0.38F;
constexpr float UNIT_SCALE_TOLERANCE = 1e-3F;

/// The share of the spare room that lies before the text. Both alignments run from start over centre to end.
template <class Alignment>
constexpr float shareBefore(Alignment alignment) {
    // Left or Top gives 0, Center 0.5, and Right or Bottom 1, so the order of the enumerators
    // matters.
    return static_cast<float>(alignment) / 2;
}

Vec2 rounded(Vec2 point) {
    return {std::round(point.x), std::round(point.y)};
}

/// Lays texels exactly on pixels when they are of one size and upright, as filtering would otherwise blur them.
Transform snapped(const Transform& toPixels) {
    const Transform upright{{1, 0}, {0, -1}, rounded(toPixels.origin)};
    // Only the axes are compared. The origin may be off by a fraction of a pixel, which is what
    // the rounding removes.
    const float difference = (toPixels.xAxis - upright.xAxis).length() + (toPixels.yAxis - upright.yAxis).length();
    return difference < UNIT_SCALE_TOLERANCE ? upright : toPixels;
}

void addQuads(DrawList& list, const Transform& toPixels, const std::vector<Quad>& quads, Color4B color) {
    for (Quad quad : quads) {
        quad.color = color;
        list.add(toPixels, quad);
    }
}

}

Label::Label(std::string text, Font font) : text_(std::move(text)), font_(std::move(font)) {
    setAnchor(anchor::CENTER);
    layOut();
}

void Label::setText(const std::string& text) {
    if (text == text_)
        return;
    text_ = text;
    layOut();
}

void Label::setFont(Font font) {
    font_ = std::move(font);
    layOut();
}

void Label::setDimensions(Size dimensions) {
    dimensions_ = dimensions;
    layOut();
}

void Label::setAlignment(TextHAlignment horizontal, TextVAlignment vertical) {
    horizontal_ = horizontal;
    vertical_ = vertical;
    // Alignment changes neither the line breaks nor the content size, so placing the glyphs again
    // is enough.
    generation_.reset();
}

void Label::setOutline(Color4B color, float width) {
    outlineColor_ = color;
    outlineWidth_ = width;
    // The outline does not count towards the text's size, so no new layout is needed.
    generation_.reset();
}

Size Label::getTextSize() const {
    Size size{0, static_cast<float>(lines_.size()) * font_.size * LINE_PITCH};
    for (const TextLine& line : lines_)
        size.width = std::max(size.width, line.width);
    return size;
}

std::u32string Label::getBorrowedCharacters() const {
    Repertoire& repertoire = Repertoire::of(font_);
    std::u32string borrowed;
    // Gives each character once, in the order of its first appearance.
    for (const TextLine& line : lines_)
        for (const char32_t character : line.characters)
            if (repertoire.getGlyph(character).borrowed && borrowed.find(character) == std::u32string::npos)
                borrowed += character;
    return borrowed;
}

void Label::draw(DrawList& list, const Transform& toPixels, Color4B tint) {
    // Caps the rasterised size: a font of size 100 at 8 pixels a point would need 800, so it gets
    // 400 / 100 = 4 texels a point and is drawn at twice their size.
    const float texelsPerPoint = std::min(list.getPixelsPerPoint(), GlyphAtlas::MAX_PIXEL_SIZE / font_.size);
    if (texelsPerPoint <= 0)
        return;
    auto& atlas = perRun<GlyphAtlas>();
    // Comes before the generation is compared, because a new scale raises it. The atlas gets the
    // window's uncapped scale, so that labels with different font sizes do not keep restarting it.
    atlas.setPixelsPerPoint(list.getPixelsPerPoint());
    // An empty optional equals no number, so a reset always leads to new quads.
    if (generation_ != atlas.getGeneration()) {
        // Noted first: should the atlas start afresh half way, the next frame places the glyphs again.
        generation_ = atlas.getGeneration();
        outlines_.clear();
        fills_.clear();
        if (outlineWidth_ > 0)
            placeGlyphs(outlines_, texelsPerPoint, outlineWidth_);
        placeGlyphs(fills_, texelsPerPoint, 0);
    }
    const Transform texelsToPoints{{1 / texelsPerPoint, 0}, {0, 1 / texelsPerPoint}, {}};
    const Transform texelsToPixels = snapped(toPixels * texelsToPoints);
    // The outlines go first, so that the fills cover their inner part.
    addQuads(list, texelsToPixels, outlines_, modulate(outlineColor_, tint));
    addQuads(list, texelsToPixels, fills_, modulate(textColor_, tint));
}

void Label::layOut() {
    lines_ = layOutText(text_, font_, dimensions_.width);
    const Size text = getTextSize();
    setContentSize({dimensions_.width > 0 ? dimensions_.width : text.width,
                    dimensions_.height > 0 ? dimensions_.height : text.height});
    generation_.reset();
}

Vec2 Label::getLineOrigin(std::size_t line) const {
    const Size size = getContentSize();
    const float pitch = font_.size * LINE_PITCH;
    // In a label 100 high, two lines of size 20 take 2 * 26 = 52. Centred, the text's top is at
    // 100 - 48 / 2 = 76, the first line's middle at 63 and its baseline at 63 - 7.6 = 55.4. For
    // text that is too tall the spare room is negative, and centred text spills out evenly at both
    // ends.
    const float top = size.height - (size.height - static_cast<float>(lines_.size()) * pitch) * shareBefore(vertical_);
    const float middle = top - static_cast<float>(line) * pitch - pitch / 2;
    return {(size.width - lines_[line].width) * shareBefore(horizontal_), middle - MIDDLE_ABOVE_BASELINE * font_.size};
}

void Label::placeGlyphs(std::vector<Quad>& quads, float texelsPerPoint, float outlineWidth) const {
    auto& atlas = perRun<GlyphAtlas>();
    Repertoire& repertoire = Repertoire::of(font_);
    const float pixelSize = font_.size * texelsPerPoint;
    for (std::size_t line = 0; line < lines_.size(); ++line) {
        Vec2 pen = getLineOrigin(line) * texelsPerPoint;
        for (const char32_t character : lines_[line].characters) {
            const Repertoire::Glyph& glyph = repertoire.getGlyph(character);
            // A character without a face is skipped and takes no room.
            if (glyph.face == nullptr)
                continue;
            // A copy, since the atlas's own quad must stay relative to the pen for other uses.
            Quad quad = atlas.getQuad({glyph.face, character, pixelSize, outlineWidth * texelsPerPoint});
            // Rounds the glyph's place but not the pen, so that rounding errors do not add up
            // along a line.
            quad.area.x += std::round(pen.x);
            quad.area.y += std::round(pen.y);
            if (quad.texture != nullptr)
                quads.push_back(quad);
            // Glyphs without a texture, such as a space, still move the pen. The advance is a
            // fraction of the font size.
            pen.x += glyph.advance * pixelSize;
        }
    }
}

}
