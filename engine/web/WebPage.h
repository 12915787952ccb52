#pragma once

#include "engine/scene/Node.h"
#include "engine/web/HtmlText.h"

namespace engine {

struct Font;

/// Paragraphs set one under another in the system's font, with their links underlined. It is as tall as they need.
class WebPage final : public Node {
public:
    WebPage(const std::vector<Paragraph>& paragraphs, float width, float fontSize);

    /// The target of the link at a point of the scene, or an empty text.
    std::string findLink(Vec2 point) const;

protected:
    void draw(DrawList& list, const Transform& toPixels, Color4B tint) override;

private:
    /// A stretch of one line that is all plain or all one link.
    struct Piece {
        Node* label;
        std::string target;
    };

    void addParagraph(const Paragraph& paragraph, const Font& font);
    void addLine(const Paragraph& paragraph, std::size_t begin, std::size_t end, const Font& font);
    void addPiece(std::u32string_view characters, const std::string& target, const Font& font);

    std::vector<Piece> pieces_;
    /// Holds the pieces, from the page's top left.
    Node* sheet_;
    /// The top left of the next piece, on the sheet.
    Vec2 pen_;
};

}
