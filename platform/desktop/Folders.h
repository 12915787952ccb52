#pragma once

// The two folders that the game needs. Each function gives an absolute path that ends in a slash, or nothing after one
// line of error.

#include <optional>
#include <string>

namespace engine {

/// "Resources", beside the library that holds this code.
std::optional<std::string> findResourceFolder();
/// Creates the folder if need be, and proves that it can be written. Without a wish it is in the user's data directory.
std::optional<std::string> prepareDataFolder(const std::string& wish);

}
