#pragma once

#include "config/Sounds.h"
#include "engine/audio/Audio.h"
#include "framework/Creatable.h"

#include <string>

/// Plays the one piece of music, the effects and the voices at the volumes that the player has set, and restarts
/// music that the device has dropped. Effects overlap: none stops another.
class AudioEngineYH final : public engine::Node, public Creatable<AudioEngineYH> {
public:
    bool init() override;

    /// Takes the stored levels for the sounds that start from now on.
    void loadVolume();
    /// Applies the music's volume to the piece that is playing.
    void setBgmVolume();

    // Music. Starting a piece stops the one before, also when it is the same.
    void playBGMQB(const std::string& file, bool loop) { playBgm(file, loop, bgmVolume_); }
    void playBgm(const std::string& file, bool loop, float volume);
    void bgmOpening() { playBGMQB(BGM_OPENING, true); }
    void stopBgm();
    void pauseBgm();
    void resumeBgm();
    void fadeOutBgm(float seconds);
    void preloadBgm(const std::string& file);

    // Effects and voices. Each gives the id of its sound, or a negative number.
    int playSe(const std::string& file, float volume);
    int playSEQB(const std::string& file) { return playSe(file, seVolume_); }
    int playVOICEQB(const std::string& file) { return playSe(file, voiceVolume_); }
    int sePlayWithStop(const std::string& file, int previousId, bool stopPrevious);
    void stopSe(int id);

    void seButton() { playSEQB(SE_BUTTON01); }
    void seEsaSmall(const std::string& file) { playSEQB(file); }
    void seEsaLarge(const std::string& file) { playSEQB(file); }
    void seOutEsa() { playSEQB(SE_OUT_ESA); }
    void seEvolutionA() { playSEQB(SE_EVOLUTION_A); }
    void seEvolutionB() { playSEQB(SE_EVOLUTION_B); }
    void seInfoCharaA() { playSEQB(SE_INFO_CHARA_A); }
    void seInfoCharaB() { playSEQB(SE_INFO_CHARA_B); }
    void seAdCharaA() { playSEQB(SE_AD_CHARA_A); }
    void seAdCharaB() { playSEQB(SE_AD_CHARA_B); }
    /// Silent when the heroine has a voice.
    void seSpeak();

    /// Lowers a sound in ten steps, the first at once, and stops it. One sound fades at a time.
    void fadeOut(int id, float seconds);
    void setFinishCallback(int id, engine::Audio::FinishCallback callback);
    void uncache(const std::string& file);
    void uncacheAll();
    void debugShowVolumeLog() const;

private:
    struct Fade {
        int id = engine::Audio::NO_SOUND;
        int stepsLeft = 0;
        float step = 0;
    };

    bool hasBgm() const { return bgmId_ != engine::Audio::NO_SOUND; }
    void statBgmStopErrorMoniter();
    void bgmErrorRestart();
    void fadeOutUnit();
    void endFade();

    int bgmId_ = engine::Audio::NO_SOUND;
    std::string bgmFile_;
    bool bgmLoops_ = false;
    Fade fade_;
    float bgmVolume_ = 0;
    float seVolume_ = 0;
    float voiceVolume_ = 0;
};

/// The root scene's audio engine.
AudioEngineYH* gam();
