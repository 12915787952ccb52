/*
 * Makes voices that produce no sound and remember just enough to say whether they are over.
 */
#include "platform/sdl/SilentAudio.h"

namespace engine {
namespace {

class SilentVoice final : public Voice {
public:
    explicit SilentVoice(bool loop) : loop_(loop) {}

    void setPaused(bool paused) override { paused_ = paused; }
    void setVolume(float) override {}
    // A paused sound that does not loop is over only once it is resumed.
    bool isOver() const override { return !loop_ && !paused_; }

private:
    bool loop_;
    bool paused_ = false;
};

}

std::unique_ptr<Voice> SilentAudio::play(const std::string&, SoundKind, bool loop, float) {
    return std::make_unique<SilentVoice>(loop);
}

}
