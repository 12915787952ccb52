/*
 * Keeps a record of each sound that is played and hands out a voice that changes that record. The
 * list and the voice share the record, so it can still be read after the voice is gone.
 */
#include "platform/headless/RecordingAudio.h"

#include <algorithm>

namespace engine {

namespace {

class RecordedVoice final : public Voice {
public:
    explicit RecordedVoice(std::shared_ptr<RecordingAudio::Sound> sound) : sound_(std::move(sound)) {}
    // Letting go of the voice is what stops a sound.
    ~RecordedVoice() override { sound_->over = true; }

    void setPaused(bool paused) override { sound_->paused = paused; }
    void setVolume(float volume) override { sound_->volume = volume; }
    bool isOver() const override { return sound_->over; }

private:
    std::shared_ptr<RecordingAudio::Sound> sound_;
};

std::string fileNameOf(const std::string& path) {
    // Without a slash, `rfind` gives `npos`, and adding 1 wraps it to 0, so the whole path is
    // kept.
    return path.substr(path.rfind('/') + 1);
}

}

std::unique_ptr<Voice> RecordingAudio::play(const std::string& path, SoundKind kind, bool loop, float volume) {
    sounds_.push_back(std::make_shared<Sound>(Sound{fileNameOf(path), kind, loop, volume}));
    return std::make_unique<RecordedVoice>(sounds_.back());
}

void RecordingAudio::uncache(const std::string& path) {
    uncached_.push_back(fileNameOf(path));
}

int RecordingAudio::countPlays(std::string_view file) const {
    return static_cast<int>(std::ranges::count(sounds_, file, &Sound::file));
}

RecordingAudio::Sound* RecordingAudio::getMusic() const {
    // Searched from the newest, so that the latest music wins when two pieces overlap.
    const auto found = std::find_if(sounds_.rbegin(), sounds_.rend(),
                                    [](const auto& sound) { return sound->kind == SoundKind::Music && !sound->over; });
    return found != sounds_.rend() ? found->get() : nullptr;
}

void RecordingAudio::finishEffects() {
    // The index is kept between calls, so each sound is looked at once. That is enough because
    // sounds are only ever appended. Music is passed over and stays as it is.
    for (; firstUnfinishedEffect_ < sounds_.size(); ++firstUnfinishedEffect_)
        if (Sound& sound = *sounds_[firstUnfinishedEffect_]; sound.kind == SoundKind::Effect)
            sound.over = true;
}

}
