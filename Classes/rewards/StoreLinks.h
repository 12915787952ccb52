#pragma once

// Links to the app store, whose host is that of the game's own store page.

#include <string>

/// Opens the address outside the game if it leads to the store. False for any other.
bool openIfStoreLink(const std::string& address);
