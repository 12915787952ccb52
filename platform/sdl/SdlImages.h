#pragma once

// Picture files, through SDL_image. Neither function needs a window.

#include "engine/graphics/Image.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {

std::optional<Image> decodePng(std::string_view bytes);
bool savePng(const Image& image, const std::string& path);

}
