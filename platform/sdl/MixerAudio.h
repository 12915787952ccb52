#pragma once

#include "engine/ports/AudioDevice.h"

#include <memory>

namespace engine {

/// The machine's sound output through SDL_mixer, or a silent device when it has none. There is one at a time, and it
/// outlives its voices.
std::unique_ptr<AudioDevice> openAudioDevice();

}
