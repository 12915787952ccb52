#pragma once

#include "engine/ports/AudioDevice.h"

namespace engine {

/// Stands in on a machine without sound. A loop plays until it is stopped; any other sound is over at once.
class SilentAudio final : public AudioDevice {
public:
    std::unique_ptr<Voice> play(const std::string& path, SoundKind kind, bool loop, float volume) override;
    void preload(const std::string&, SoundKind) override {}
    void uncache(const std::string&) override {}
    void uncacheAll() override {}
};

}
