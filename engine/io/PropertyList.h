#pragma once

// XML property lists whose top level is a dictionary.

#include "engine/base/Value.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {

std::optional<ValueMap> parsePropertyList(std::string_view xml);
std::string toPropertyList(const ValueMap& entries);

}
