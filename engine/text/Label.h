#pragma once

#include "engine/scene/Node.h"

#include <string>

namespace engine {

enum class TextHAlignment { Left, Center, Right };
enum class TextVAlignment { Top, Center, Bottom };

/// A font file among the resources, or a font of the system by its name; an empty name is the system's default.
struct Font {
    enum class Source { File, System };

    Source source = Source::System;
    std::string name{};
    float size = 12;

    /// The file of that name if there is one, otherwise the system font.
    static Font named(const std::string& name, float size);
};

/// UTF-8 text, anchored at its centre, white until it is given a colour. It knows its size as soon as it has its text.
class Label final : public Node {
public:
    /// The distance between baselines, as a multiple of the font size.
    static constexpr float LINE_PITCH = 1.3F;

    Label(std::string text, Font font);

    const std::string& getText() const;
    void setText(const std::string& text);
    const Font& getFont() const;
    void setFont(Font font);

    /// Lines break to fit the width. Where a dimension is 0 the label takes the text's own.
    void setDimensions(Size dimensions);
    Size getDimensions() const;
    void setAlignment(TextHAlignment horizontal, TextVAlignment vertical);
    /// The node's colour tints this colour and the outline's.
    void setTextColor(Color4B color);
    void setOutline(Color4B color, float width);

    /// What the lines take up. Text that is too large for the dimensions spills out of them.
    Size getTextSize() const;
    /// The characters that the label's own font lacks, which a system font stands in for.
    std::u32string getBorrowedCharacters() const;
};

}
