/*
 * Gets the sound file of a number from the naming function and passes it to the audio engine. The
 * kind picks a row of the table, which holds its switch and its names for the log. The handle of
 * the running voice is kept between calls, so that the next start or stop can end it.
 */
#include "framework/VoicePlayer.h"

#include "config/Switches.h"
#include "core/AudioEngineYH.h"
#include "engine/base/Log.h"

#include <array>
#include <utility>

using namespace engine;

namespace {
struct Traits {
    // A reference, so that the table points at the switch itself and holds no copy.
    const bool& enabled;
    const char* nameWhenPlayed;
    const char* nameWhenUncached;
};

/// In the order of `VoicePlayer::Kind`.
constexpr std::array<Traits, 5> KINDS{{
    {VOICE_ENABLED_OP, "OP", "OP"},
    {VOICE_ENABLED_END, "END", "END"},
    {VOICE_ENABLED_STORY, "Stage", "Story"},
    {VOICE_ENABLED_FORK, "分岐", "分岐"},
    {VOICE_ENABLED_CHARA, "Serif", "Serif"},
}};

const Traits& traitsOf(VoicePlayer::Kind kind) {
    return KINDS[static_cast<std::size_t>(kind)];
}
}

void VoicePlayer::playVoice(int number) {
    stopVoice();
    const std::string file = getVoiceFile_(number);
    logDebug("%s Voice再生 [%s]", traitsOf(kind_).nameWhenPlayed, file.c_str());
    // With the switch off, the old voice has still been stopped and the file logged.
    if (traitsOf(kind_).enabled)
        playing_ = gam()->playVOICEQB(file);
}

void VoicePlayer::stopVoice() {
    // The handle is reset in the same step, so a second stop finds nothing to do.
    if (playing_ != Audio::NO_SOUND)
        gam()->stopSe(std::exchange(playing_, Audio::NO_SOUND));
}

void VoicePlayer::clearVoiceChache(int count) const {
    if (!traitsOf(kind_).enabled)
        return;
    for (int number = 1; number <= count; ++number) {
        const std::string file = getVoiceFile_(number);
        gam()->uncache(file);
        logDebug("%s Voiceキャッシュ削除 [%s]", traitsOf(kind_).nameWhenUncached, file.c_str());
    }
}

bool VoicePlayer::isAnyEnabled() {
    return std::ranges::any_of(KINDS, [](const Traits& kind) { return kind.enabled; });
}
