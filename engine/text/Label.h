#pragma once

#include "engine/graphics/DrawList.h"
#include "engine/scene/Node.h"
#include "engine/text/Font.h"
#include "engine/text/TextLayout.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {

enum class TextHAlignment { Left, Center, Right };
enum class TextVAlignment { Top, Center, Bottom };

/// UTF-8 text, anchored at its centre, white until it is given a colour. It knows its size as soon as it has its text.
class Label final : public Node {
public:
    /// The distance between baselines, as a multiple of the font size.
    static constexpr float LINE_PITCH = 1.3F;

    Label(std::string text, Font font);

    const std::string& getText() const { return text_; }
    void setText(const std::string& text);
    const Font& getFont() const { return font_; }
    void setFont(Font font);

    /// Lines break to fit the width. Where a dimension is 0 the label takes the text's own.
    void setDimensions(Size dimensions);
    Size getDimensions() const { return dimensions_; }
    void setAlignment(TextHAlignment horizontal, TextVAlignment vertical);
    /// The node's colour tints this colour and the outline's.
    void setTextColor(Color4B color) { textColor_ = color; }
    void setOutline(Color4B color, float width);

    /// What the lines take up. Text that is too large for the dimensions spills out of them.
    Size getTextSize() const;
    /// The characters that the label's own font lacks, which a system font stands in for.
    std::u32string getBorrowedCharacters() const;

protected:
    void draw(DrawList& list, const Transform& toPixels, Color4B tint) override;

private:
    void layOut();
    /// Where the pen starts on a line's baseline.
    Vec2 getLineOrigin(std::size_t line) const;
    void placeGlyphs(std::vector<Quad>& quads, float texelsPerPoint, float outlineWidth) const;

    std::string text_;
    Font font_;
    Size dimensions_;
    TextHAlignment horizontal_ = TextHAlignment::Left;
    TextVAlignment vertical_ = TextVAlignment::Top;
    Color4B textColor_ = withOpacity(WHITE);
    Color4B outlineColor_;
    float outlineWidth_ = 0;
    std::vector<TextLine> lines_;

    // In texels of the glyph atlas, from the label's bottom left. They are made when the label is drawn.
    std::vector<Quad> outlines_;
    std::vector<Quad> fills_;
    /// The atlas's generation that the quads belong to; nothing when they are out of date.
    std::optional<unsigned> generation_;
};

}
