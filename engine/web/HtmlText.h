#pragma once

// What there is to read in a page of HTML.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct Paragraph {
    /// The characters from `begin` up to `end` lead to `target`, which is as the page has it.
    struct Link {
        std::size_t begin;
        std::size_t end;
        std::string target;
    };

    /// White space is collapsed, and there is none at either end.
    std::u32string text;
    /// In order, and not overlapping.
    std::vector<Link> links;
    bool isHeading = false;
};

/// The page is taken as UTF-8. A picture counts as its alternative text; scripts and styles count as nothing. Of a
/// page with many thousands of tags only the beginning is read.
std::vector<Paragraph> readHtml(std::string_view html);

}
