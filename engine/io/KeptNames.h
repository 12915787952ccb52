#pragma once

// The names under which a file of the writable folder is kept beside it, rather than written over or removed.

#include <string>
#include <string_view>

namespace engine {

/// "<name>.kept" for the first, then "<name>.kept2", "<name>.kept3" and so on. Works on paths as well.
std::string keptName(std::string_view name, int number);
/// Whether `name` is one that `keptName` gives for `of`, at any number.
bool isKeptName(std::string_view name, std::string_view of);

}
