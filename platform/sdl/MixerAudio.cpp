/*
 * Plays effects and music through SDL_mixer, or hands out a silent device when the mixer cannot be
 * opened. Effects are decoded once and shared between the cache and the voices playing them, and
 * an effect voice holds a channel of its own in the device's table. Music is owned by the device
 * alone, so a music voice has only a weak reference, which expires when another piece takes its
 * place. Effect voices refer to the device's table and must be destroyed before it.
 */
#include "platform/sdl/MixerAudio.h"

#include "engine/base/Log.h"
#include "platform/sdl/SdlOwner.h"
#include "platform/sdl/SilentAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace engine {
namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int STEREO = 2;
constexpr int BUFFER_FRAMES = 1024;
constexpr int FOREVER = -1;

using Effect = std::shared_ptr<Mix_Chunk>;
using Music = SdlOwner<Mix_Music, Mix_FreeMusic>;

int toMixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0F, 1.0F) * MIX_MAX_VOLUME));
}

/// Holds one of the mixer's channels for as long as it lives, so that it can never steer a later sound.
class EffectVoice final : public Voice {
public:
    EffectVoice(Effect effect, std::vector<bool>& heldChannels, bool loop, float volume)
        : effect_(std::move(effect)), heldChannels_(heldChannels), channel_(holdChannel()) {
        // A channel keeps the volume its last user set, so this comes before the sound starts.
        setVolume(volume);
        Mix_PlayChannel(channel_, effect_.get(), loop ? FOREVER : 0);
    }
    ~EffectVoice() override {
        // Halted before the channel is given back, and before `effect_` lets go of samples the
        // mixer may still be reading.
        Mix_HaltChannel(channel_);
        heldChannels_[channel_] = false;
    }

    void setPaused(bool paused) override { paused ? Mix_Pause(channel_) : Mix_Resume(channel_); }
    void setVolume(float volume) override { Mix_Volume(channel_, toMixerVolume(volume)); }
    // The mixer counts a paused channel as playing, so a paused voice is not over.
    bool isOver() const override { return Mix_Playing(channel_) == 0; }

private:
    int holdChannel() {
        // Takes the lowest free channel: with 0 and 2 held it is 1. With 0, 1 and 2 all held, the
        // mixer is asked for four channels and the table grows to match.
        const auto channel = static_cast<int>(std::ranges::find(heldChannels_, false) - heldChannels_.begin());
        if (channel == std::ssize(heldChannels_))
            heldChannels_.resize(Mix_AllocateChannels(channel + 1));
        heldChannels_[channel] = true;
        return channel;
    }

    Effect effect_;
    std::vector<bool>& heldChannels_;
    // Declared after `heldChannels_`, which `holdChannel` already uses while this is initialised.
    int channel_;
};

/// The mixer has one music stream, which the device keeps. A voice whose music has been replaced is over.
class MusicVoice final : public Voice {
public:
    explicit MusicVoice(const std::shared_ptr<Mix_Music>& music) : music_(music) {}
    ~MusicVoice() override {
        // Without this test, releasing an old voice late would stop the music that replaced its
        // own.
        if (isCurrent())
            Mix_HaltMusic();
    }

    void setPaused(bool paused) override {
        if (isCurrent())
            paused ? Mix_PauseMusic() : Mix_ResumeMusic();
    }
    void setVolume(float volume) override {
        if (isCurrent())
            Mix_VolumeMusic(toMixerVolume(volume));
    }
    bool isOver() const override { return !isCurrent() || Mix_PlayingMusic() == 0; }

private:
    bool isCurrent() const { return !music_.expired(); }

    std::weak_ptr<Mix_Music> music_;
};

class MixerAudio final : public AudioDevice {
public:
    ~MixerAudio() override {
        // Music and effects have to be freed while the mixer is still open.
        music_.reset();
        effects_.clear();
        Mix_CloseAudio();
        Mix_Quit();
    }

    std::unique_ptr<Voice> play(const std::string& path, SoundKind kind, bool loop, float volume) override {
        return kind == SoundKind::Music ? playMusic(path, loop, volume) : playEffect(path, loop, volume);
    }
    void preload(const std::string& path, SoundKind kind) override {
        if (kind == SoundKind::Effect)
            findEffect(path);
    }
    // A voice still playing the effect keeps its samples alive. A failure is forgotten too, so the
    // next use tries the file again.
    void uncache(const std::string& path) override { effects_.erase(path); }
    void uncacheAll() override { effects_.clear(); }

private:
    std::unique_ptr<Voice> playMusic(const std::string& path, bool loop, float volume) {
        // Loaded before the old music is let go, so a file that cannot be opened leaves the
        // current music playing.
        Music music(Mix_LoadMUS(path.c_str()));
        if (!music)
            return nullptr;
        music_ = std::move(music);
        Mix_VolumeMusic(toMixerVolume(volume));
        // Music counts the times it is played and effects count the repeats, so playing once is 1
        // here and 0 there.
        if (Mix_PlayMusic(music_.get(), loop ? FOREVER : 1) != 0)
            return nullptr;
        return std::make_unique<MusicVoice>(music_);
    }

    std::unique_ptr<Voice> playEffect(const std::string& path, bool loop, float volume) {
        Effect effect = findEffect(path);
        return effect ? std::make_unique<EffectVoice>(std::move(effect), heldChannels_, loop, volume) : nullptr;
    }

    /// Null when the file cannot be decoded, which is remembered as well.
    Effect findEffect(const std::string& path) {
        const auto [entry, isNew] = effects_.try_emplace(path);
        if (isNew)
            entry->second = SdlOwner<Mix_Chunk, Mix_FreeChunk>(Mix_LoadWAV(path.c_str()));
        return entry->second;
    }

    std::map<std::string, Effect> effects_;
    std::vector<bool> heldChannels_;
    std::shared_ptr<Mix_Music> music_;
};

/// On a machine without a sound card ALSA, where SDL uses it, would print a page of complaints.
void quietenAlsa() {
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    struct Quiet {
        static void ignore(const char*, int, const char*, int, const char*, ...) {}
    };
    // Looked up at run time, so the program need not link to ALSA. Where the symbol is not found,
    // nothing is changed.
    if (auto* setHandler = reinterpret_cast<int (*)(Handler)>(dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler")))
        setHandler(Quiet::ignore);
}

}

std::unique_ptr<AudioDevice> openAudioDevice() {
    quietenAlsa();
    if (Mix_OpenAudio(SAMPLE_RATE, MIX_DEFAULT_FORMAT, STEREO, BUFFER_FRAMES) == 0)
        return std::make_unique<MixerAudio>();
    logDebug("No sound: %s", Mix_GetError());
    return std::make_unique<SilentAudio>();
}

}
