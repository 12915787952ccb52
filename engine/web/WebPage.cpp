/*
 * Sets paragraphs as a column of labels and finds the link under a point. The constructor goes
 * from paragraphs to lines to pieces, while a shared pen moves right with each piece and down with
 * each line. The pen works on a sheet whose origin is the page's top left, so its y is negative
 * and the height is known only at the end. Drawing and link search then go by the recorded pieces.
 */
#include "engine/web/WebPage.h"

#include "engine/scene/Layer.h"
#include "engine/text/Label.h"
#include "engine/text/Repertoire.h"
#include "engine/text/Utf8.h"

namespace engine {

namespace {

constexpr Color4B TEXT_COLOR{32, 32, 32, OPAQUE};
constexpr Color4B LINK_COLOR{20, 80, 190, OPAQUE};
constexpr Vec2 TOP_LEFT{0, 1};
constexpr float MARGIN = 32;
constexpr float UNDERLINE_THICKNESS = 2;

// As multiples of the font size.
constexpr float HEADING_SIZE = 1.3F;
constexpr float PARAGRAPH_GAP = 0.6F;

// Glyph advances are shares of the font size: 0.5 and 0.25 at size 20 make a width of 15.
float measure(std::u32string_view characters, const Font& font) {
    Repertoire& repertoire = Repertoire::of(font);
    float width = 0;
    for (const char32_t character : characters)
        width += repertoire.getGlyph(character).advance * font.size;
    return width;
}

}

WebPage::WebPage(const std::vector<Paragraph>& paragraphs, float width, float fontSize)
    : sheet_(make<Node>()), pen_{MARGIN, -MARGIN} {
    addChild(sheet_);
    // The width must be set before any paragraph is added, since `addParagraph` breaks lines by
    // it.
    setContentSize({width, 0});
    for (const Paragraph& paragraph : paragraphs)
        addParagraph(paragraph, {.size = paragraph.isHeading ? fontSize * HEADING_SIZE : fontSize});
    // A pen that ends at -500 gives a height of 532, bottom margin included. The sheet is then
    // raised to the page's top.
    setContentSize({width, MARGIN - pen_.y});
    sheet_->setPosition({0, getContentSize().height});
}

// A link that runs over several lines is several pieces, each with the whole target.
std::string WebPage::findLink(Vec2 point) const {
    for (const Piece& piece : pieces_)
        if (!piece.target.empty() && piece.label->containsScenePoint(point))
            return piece.target;
    return {};
}

// Carries the clip rectangle back into the sheet's coordinates, where the labels' boxes lie.
// Visibility is set afresh at each draw, so pieces reappear when scrolled into view.
void WebPage::draw(DrawList& list, const Transform& toPixels, Color4B) {
    // A long page must not cost the glyphs of all its lines in every frame.
    const Rect window = (toPixels * sheet_->getTransformToParent()).inverse().boundsOf(list.getClip());
    for (const Piece& piece : pieces_)
        piece.label->setVisible(piece.label->getBoundingBox().intersects(window));
}

void WebPage::addParagraph(const Paragraph& paragraph, const Font& font) {
    std::size_t begin = 0;
    for (const TextLine& line : layOutText(encodeUtf8(paragraph.text), font, getContentSize().width - 2 * MARGIN)) {
        // Skips the blanks at which the line before was broken.
        begin = paragraph.text.find(line.characters, begin);
        addLine(paragraph, begin, begin + line.characters.size(), font);
        // The next search starts behind this line, so repeated words are found in their own place:
        // "go go" broken in two gives 0 to 2, then 3 to 5.
        begin += line.characters.size();
    }
    pen_.y -= font.size * PARAGRAPH_GAP;
}

// Cuts the line where links begin and end. Clamping handles links that lie partly or wholly
// outside it: for a line from 10 to 20 and a link from 5 to 12, the plain stretch before is empty,
// the link gets 2 characters and the plain rest 8. This relies on the links being in order.
void WebPage::addLine(const Paragraph& paragraph, std::size_t begin, std::size_t end, const Font& font) {
    const auto addUpTo = [&](std::size_t limit, const std::string& target) {
        const std::size_t count = std::clamp(limit, begin, end) - begin;
        if (count > 0)
            addPiece(std::u32string_view(paragraph.text).substr(begin, count), target, font);
        begin += count;
    };
    for (const Paragraph::Link& link : paragraph.links) {
        addUpTo(link.begin, {});
        addUpTo(link.end, link.target);
    }
    addUpTo(end, {});
    pen_ = {MARGIN, pen_.y - font.size * Label::LINE_PITCH};
}

void WebPage::addPiece(std::u32string_view characters, const std::string& target, const Font& font) {
    auto* label = make<Label>(encodeUtf8(characters), font);
    // With this anchor the pen marks the label's top left corner.
    label->setAnchor(TOP_LEFT);
    label->setPosition(pen_);
    label->setTextColor(target.empty() ? TEXT_COLOR : LINK_COLOR);
    if (!target.empty())
        label->addChild(make<ColorLayer>(LINK_COLOR, Size{label->getContentSize().width, UNDERLINE_THICKNESS}));
    sheet_->addChild(label);
    pieces_.push_back({label, target});
    pen_.x += measure(characters, font);
}

}
