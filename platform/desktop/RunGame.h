#pragma once

#include <span>
#include <string>

namespace engine {

class Host;

/// Runs the game in a window, on the calling thread, until it ends. `arguments` are the command line without the
/// program's name; the result is the process's exit status.
int runGame(std::span<const std::string> arguments, Host& host);

}
