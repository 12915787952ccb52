#pragma once

#include "engine/base/Geometry.h"

#include <optional>
#include <span>
#include <string>

namespace engine {

/// What the command line asks for. An empty text means that the option was not given.
struct Options {
    std::optional<Size> size;
    std::string dataFolder;
    std::string language;
    bool verbose = false;
    bool help = false;
};

/// Nothing, after one line of error, when an argument is wrong.
std::optional<Options> parseOptions(std::span<const std::string> arguments);
const char* getUsage();

}
