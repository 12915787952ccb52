#pragma once

#include <string_view>
#include <vector>

namespace engine {

/// For each character of a paragraph, whether a line may end after it: by Unicode's rules, except that Korean words
/// stay whole.
std::vector<bool> findLineBreaks(std::u32string_view paragraph);

}
