#pragma once

#include "engine/audio/Audio.h"

#include <functional>
#include <string>

/// Reads numbered pages or lines aloud, one at a time. It is silent while the switch of its kind is off.
class VoicePlayer final {
public:
    enum class Kind { Opening, Ending, Story, Fork, Chara };
    /// Gives the sound file of a page or line, counted from 1.
    using FileNamer = std::function<std::string(int number)>;

    VoicePlayer(Kind kind, FileNamer getVoiceFile) : kind_(kind), getVoiceFile_(std::move(getVoiceFile)) {}

    /// Cuts the previous voice short.
    void playVoice(int number);
    void stopVoice();
    /// Drops the files 1 to `count` from the audio cache.
    void clearVoiceChache(int count) const;

    static bool isAnyEnabled();

private:
    Kind kind_;
    FileNamer getVoiceFile_;
    int playing_ = engine::Audio::NO_SOUND;
};
