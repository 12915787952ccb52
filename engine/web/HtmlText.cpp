/*
 * Turns an HTML page into paragraphs of text with their links and headings. The input is cut to a
 * bounded number of tags, Gumbo parses it into a tree inside an arena, and a Reader walks that
 * tree depth first. Link and heading travel down the tree in a Context, while the paragraph being
 * built, the owed space and the last link are shared by the whole walk, so text from neighbouring
 * inline elements joins up. Block elements end the paragraph before and after their content.
 */
#include "engine/web/HtmlText.h"

#include "engine/text/Utf8.h"

#include <gumbo.h>

#include <algorithm>
#include <array>
#include <memory_resource>
#include <span>
#include <utility>

namespace engine {

namespace {

/// What is nested deeper is left out, so that no page can overflow the stack.
constexpr int MAX_DEPTH = 256;
/// The parser's time grows with the square of a page's depth, and it runs on the main thread.
constexpr int MAX_TAGS = 10'000;
constexpr std::u32string_view WHITE_SPACE = U" \t\n\f\r";
constexpr const char* BULLET = "• ";

constexpr std::array UNSEEN{GUMBO_TAG_HEAD,     GUMBO_TAG_SCRIPT, GUMBO_TAG_STYLE,
                            GUMBO_TAG_TEMPLATE, GUMBO_TAG_IFRAME, GUMBO_TAG_SVG};
constexpr std::array HEADINGS{GUMBO_TAG_H1, GUMBO_TAG_H2, GUMBO_TAG_H3, GUMBO_TAG_H4, GUMBO_TAG_H5, GUMBO_TAG_H6};
constexpr std::array BLOCKS{GUMBO_TAG_P,       GUMBO_TAG_DIV,        GUMBO_TAG_BR,     GUMBO_TAG_HR,
                            GUMBO_TAG_LI,      GUMBO_TAG_DT,         GUMBO_TAG_DD,     GUMBO_TAG_TR,
                            GUMBO_TAG_PRE,     GUMBO_TAG_NAV,        GUMBO_TAG_HEADER, GUMBO_TAG_FOOTER,
                            GUMBO_TAG_SECTION, GUMBO_TAG_MAIN,       GUMBO_TAG_ASIDE,  GUMBO_TAG_FIGURE,
                            GUMBO_TAG_ARTICLE, GUMBO_TAG_BLOCKQUOTE, GUMBO_TAG_ADDRESS};

bool isAmong(GumboTag tag, std::span<const GumboTag> tags) {
    return std::ranges::find(tags, tag) != tags.end();
}

const char* getAttribute(const GumboElement& element, const char* name) {
    const GumboAttribute* attribute = gumbo_get_attribute(&element.attributes, name);
    return attribute != nullptr ? attribute->value : "";
}

// Counts each "<", closing tags included, and cuts just before the first one over the limit. With
// a limit of 2, "<p>a</p><p>b" would become "<p>a</p>". A page with fewer is kept whole.
std::string_view cutAfterMaxTags(std::string_view html) {
    std::size_t end = html.find('<');
    for (int tags = 0; tags < MAX_TAGS && end != std::string_view::npos; ++tags)
        end = html.find('<', end + 1);
    return html.substr(0, end);
}

class Reader {
public:
    std::vector<Paragraph> read(const GumboNode& root) {
        visit(root, {});
        // Text after the last block has nothing else to end its paragraph.
        endParagraph();
        return std::move(paragraphs_);
    }

private:
    /// What a node inherits from the elements around it.
    struct Context {
        // Points into the parser's tree, so it must not outlive the arena.
        std::string_view link;
        bool isHeading = false;
        int depth = 0;
    };

    void visit(const GumboNode& node, const Context& context) {
        if (node.type == GUMBO_NODE_TEXT || node.type == GUMBO_NODE_WHITESPACE)
            append(node.v.text.text, context);
        else if (node.type == GUMBO_NODE_ELEMENT && !isAmong(node.v.element.tag, UNSEEN) && context.depth < MAX_DEPTH)
            visitElement(node.v.element, context);
    }

    void visitElement(const GumboElement& element, const Context& outer) {
        const bool isHeading = isAmong(element.tag, HEADINGS);
        const bool isBlock = isHeading || isAmong(element.tag, BLOCKS);
        const Context inner{element.tag == GUMBO_TAG_A ? getAttribute(element, "href") : outer.link,
                            outer.isHeading || isHeading, outer.depth + 1};
        if (isBlock)
            endParagraph();
        // Goes through append like page text, so the space after a bullet or for a table cell is
        // owed and merges with white space that follows.
        append(getOwnText(element), inner);
        for (const void* child : std::span(element.children.data, element.children.length))
            visit(*static_cast<const GumboNode*>(child), inner);
        if (isBlock)
            endParagraph();
    }

    static const char* getOwnText(const GumboElement& element) {
        switch (element.tag) {
        case GUMBO_TAG_IMG:
            return getAttribute(element, "alt");
        case GUMBO_TAG_LI:
            return BULLET;
        case GUMBO_TAG_TD:
        case GUMBO_TAG_TH:
            return " ";
        default:
            return "";
        }
    }

    // White space is only noted, and one space is written when the next visible character comes.
    // So a run of it shrinks to one space, also across elements, and a paragraph neither starts
    // nor ends with one.
    void append(std::string_view text, const Context& context) {
        for (const char32_t character : decodeUtf8(text)) {
            if (WHITE_SPACE.find(character) != std::u32string_view::npos)
                owesSpace_ = !current_.text.empty();
            else
                appendCharacter(character, context);
        }
    }

    void appendCharacter(char32_t character, const Context& context) {
        // The space goes in before a link is opened, so the link starts at its own first
        // character: when "here" is the link in "see here", it spans 4 to 8.
        if (std::exchange(owesSpace_, false))
            current_.text += U' ';
        // By identity, as two links side by side may have one target.
        if (!context.link.empty() && context.link.data() != lastLink_)
            current_.links.push_back({current_.text.size(), 0, std::string(context.link)});
        current_.text += character;
        current_.isHeading = context.isHeading;
        lastLink_ = context.link.data();
        if (!context.link.empty())
            current_.links.back().end = current_.text.size();
    }

    void endParagraph() {
        // A bullet waits for its item's first paragraph.
        if (current_.text.empty() || current_.text + U' ' == decodeUtf8(BULLET))
            return;
        paragraphs_.push_back(std::exchange(current_, {}));
        owesSpace_ = false;
        // A link that goes on into the next paragraph must open a new entry there; otherwise
        // appendCharacter would take the back of an empty list.
        lastLink_ = nullptr;
    }

    std::vector<Paragraph> paragraphs_;
    Paragraph current_;
    bool owesSpace_ = false;
    const char* lastLink_ = nullptr;
};

}

std::vector<Paragraph> readHtml(std::string_view html) {
    // The tree goes with its arena: the parser's own way of freeing it recurses as deep as the page is nested.
    std::pmr::monotonic_buffer_resource arena;
    GumboOptions options = kGumboDefaultOptions;
    options.userdata = &arena;
    // A lambda without captures can serve as a C function pointer, so the arena comes in through
    // userdata.
    options.allocator = [](void* from, std::size_t size) {
        return static_cast<decltype(arena)*>(from)->allocate(size);
    };
    // Single blocks are not freed; their memory goes when the arena does.
    options.deallocator = [](void*, void*) {};
    options.max_errors = 0;
    html = cutAfterMaxTags(html);
    // The paragraphs hold copies of their text and links, as the tree ends with the arena on
    // return.
    return Reader().read(*gumbo_parse_with_options(&options, html.data(), html.size())->root);
}

}
