#pragma once

// PNG files, through libpng, which reports a damaged file by its result and prints nothing.

#include "engine/graphics/Image.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {

std::optional<Image> decodePng(std::string_view bytes);
bool savePng(const Image& image, const std::string& path);

}
