#pragma once

#include <memory>
#include <string>

namespace engine {

/// Music is streamed, one piece at a time; effects are decoded once, kept, and may overlap.
enum class SoundKind { Music, Effect };

/// One sound that is playing. Destroying it stops the sound.
class Voice {
public:
    virtual ~Voice() = default;

    virtual void setPaused(bool paused) = 0;
    /// From 0 to 1.
    virtual void setVolume(float volume) = 0;
    /// The sound has ended, or the device has dropped it. A paused sound is not over.
    virtual bool isOver() const = 0;
};

class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    /// Null when the file cannot be decoded.
    virtual std::unique_ptr<Voice> play(const std::string& path, SoundKind kind, bool loop, float volume) = 0;
    virtual void preload(const std::string& path, SoundKind kind) = 0;
    /// A sound that is playing plays on.
    virtual void uncache(const std::string& path) = 0;
    virtual void uncacheAll() = 0;
};

}
