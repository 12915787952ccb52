#pragma once

#include "engine/ports/FontSource.h"

#include <memory>

namespace engine {

/// Real font files and the machine's installed fonts. It needs no window.
std::unique_ptr<FontSource> createFontSource();

}
