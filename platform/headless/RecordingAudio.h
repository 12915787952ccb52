#pragma once

#include "engine/ports/AudioDevice.h"

#include <memory>
#include <string_view>
#include <vector>

namespace engine {

/// Plays nothing and remembers everything. A sound lasts until it is stopped, or until a test says that it is over.
class RecordingAudio final : public AudioDevice {
public:
    struct Sound {
        /// Without its folder.
        std::string file;
        SoundKind kind;
        bool loop;
        float volume;
        bool paused = false;
        bool over = false;
    };

    std::unique_ptr<Voice> play(const std::string& path, SoundKind kind, bool loop, float volume) override;
    void preload(const std::string&, SoundKind) override {}
    void uncache(const std::string& path) override;
    void uncacheAll() override {}

    /// Every sound that was started, oldest first.
    const std::vector<std::shared_ptr<Sound>>& getSounds() const { return sounds_; }
    int countPlays(std::string_view file) const;
    /// The music that is playing or paused, or null.
    Sound* getMusic() const;
    const std::vector<std::string>& getUncached() const { return uncached_; }
    /// Lets every effect that has been started run out.
    void finishEffects();

private:
    std::vector<std::shared_ptr<Sound>> sounds_;
    std::size_t firstUnfinishedEffect_ = 0;
    std::vector<std::string> uncached_;
};

}
