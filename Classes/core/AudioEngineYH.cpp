/*
 * Plays sounds through `audio()` and remembers the current music by id, file and looping.
 * `loadVolume()` turns the stored levels into the three volumes, which are 0 until it has run. A
 * monitor and a fade run as scheduled jobs: the first restarts music that is in an error state,
 * the second ends by stopping its sound. `NO_SOUND` in `bgmId_` means that there is no music to
 * watch or stop.
 */
#include "core/AudioEngineYH.h"

#include "config/Switches.h"
#include "core/GameDM.h"
#include "engine/Services.h"
#include "engine/base/Log.h"

#include <array>

using namespace engine;

namespace {
// By the stored level.
constexpr std::array<float, MAX_VOLUME_LEVEL + 1> BGM_VOLUMES{0, 0.2F, 0.5F};
constexpr std::array<float, MAX_VOLUME_LEVEL + 1> SE_VOLUMES{0, 0.3F, 1};

constexpr float MONITOR_INTERVAL = 0.1F;
constexpr int FADE_STEPS = 10;
}

bool AudioEngineYH::init() {
    onEnter();
    statBgmStopErrorMoniter();
    return true;
}

void AudioEngineYH::loadVolume() {
    // The levels index the tables unchecked, so they must lie between 0 and `MAX_VOLUME_LEVEL`.
    // Level 1 gives 0.2 for music and 0.3 for effects and voices.
    bgmVolume_ = BGM_VOLUMES[gdm()->getVolumeLevelBGM()];
    seVolume_ = SE_VOLUMES[gdm()->getVolumeLevelSE()];
    voiceVolume_ = SE_VOLUMES[gdm()->getVolumeLevelVOICE()];
}

void AudioEngineYH::setBgmVolume() {
    audio().setVolume(bgmId_, bgmVolume_);
}

void AudioEngineYH::playBgm(const std::string& file, bool loop, float volume) {
    // Comes first because it clears the id and file that are stored next.
    stopBgm();
    bgmFile_ = file;
    bgmLoops_ = loop;
    logDebug("BGM開始");
    bgmId_ = audio().play(file, SoundKind::Music, loop, volume);
}

void AudioEngineYH::stopBgm() {
    if (!hasBgm())
        return;
    // Must happen while the id is still known, or the fade would go on for a stopped piece. A fade
    // of another sound continues.
    if (fade_.id == bgmId_)
        endFade();
    logDebug("BGMSTOP");
    audio().stop(bgmId_);
    bgmId_ = Audio::NO_SOUND;
    bgmFile_.clear();
}

void AudioEngineYH::pauseBgm() {
    audio().pause(bgmId_);
}

void AudioEngineYH::resumeBgm() {
    audio().resume(bgmId_);
}

void AudioEngineYH::fadeOutBgm(float seconds) {
    if (hasBgm())
        fadeOut(bgmId_, seconds);
}

void AudioEngineYH::preloadBgm(const std::string& file) {
    audio().preload(file, SoundKind::Music);
}

void AudioEngineYH::statBgmStopErrorMoniter() {
    schedule(&AudioEngineYH::bgmErrorRestart, MONITOR_INTERVAL);
}

void AudioEngineYH::bgmErrorRestart() {
    if (!hasBgm() || audio().getState(bgmId_) != Audio::State::Error)
        return;
    logDebug("AudioEngineYH::BGM停止発生！再開:[%s]", bgmFile_.c_str());
    // Starts the piece anew at the player's volume, not at one passed to `playBgm()`. If this
    // yields `NO_SOUND`, the monitor does not try again.
    bgmId_ = audio().play(bgmFile_, SoundKind::Music, bgmLoops_, bgmVolume_);
    if (!hasBgm())
        logDebug("AudioEngineYH::BGM再開失敗");
}

int AudioEngineYH::playSe(const std::string& file, float volume) {
    return audio().play(file, SoundKind::Effect, false, volume);
}

int AudioEngineYH::sePlayWithStop(const std::string& file, int previousId, bool stopPrevious) {
    if (stopPrevious && previousId != Audio::NO_SOUND)
        stopSe(previousId);
    return playSEQB(file);
}

void AudioEngineYH::stopSe(int id) {
    logDebug("SE STOP");
    audio().stop(id);
}

void AudioEngineYH::seSpeak() {
    if (!VOICE_ENABLED_CHARA)
        playSEQB(SE_SPEAK);
}

void AudioEngineYH::fadeOut(int id, float seconds) {
    logDebug("フェードアウト開始 ID=[%d]", id);
    // From volume 0.5 over 2 seconds, each step takes off 0.05 every 0.2 seconds.
    fade_ = {.id = id, .stepsLeft = FADE_STEPS, .step = audio().getVolume(id) / FADE_STEPS};
    schedule(&AudioEngineYH::fadeOutUnit, seconds / FADE_STEPS);
    fadeOutUnit();
}

void AudioEngineYH::fadeOutUnit() {
    // Copied because `endFade()` resets `fade_` before the id is last used.
    const int id = fade_.id;
    audio().setVolume(id, std::max(audio().getVolume(id) - fade_.step, 0.0F));
    if (--fade_.stepsLeft > 0)
        return;
    logDebug("フェードアウト完了");
    endFade();
    // Music goes through `stopBgm()` so that its id and file are forgotten too.
    if (id == bgmId_)
        stopBgm();
    else
        audio().stop(id);
}

void AudioEngineYH::endFade() {
    unschedule(&AudioEngineYH::fadeOutUnit);
    fade_ = {};
}

void AudioEngineYH::setFinishCallback(int id, Audio::FinishCallback callback) {
    audio().setFinishCallback(id, std::move(callback));
}

void AudioEngineYH::uncache(const std::string& file) {
    audio().uncache(file);
}

void AudioEngineYH::uncacheAll() {
    audio().uncacheAll();
}

void AudioEngineYH::debugShowVolumeLog() const {
    logDebug("BGM volume: playing[%f] set[%f]", audio().getVolume(bgmId_), bgmVolume_);
}
