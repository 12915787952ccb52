#pragma once

#include "engine/ports/AudioDevice.h"

#include <functional>
#include <map>
#include <string>

namespace engine {

class Files;

/// Plays music and effects from files. Each play has an id, from 0 up; an id that is not playing is ignored.
class Audio {
public:
    static constexpr int NO_SOUND = -1;
    /// `Error` is the state of every id that is neither playing nor paused.
    enum class State { Error, Playing, Paused };
    using FinishCallback = std::function<void(int id, const std::string& file)>;

    Audio(AudioDevice& device, Files& files) : device_(device), files_(files) {}

    /// `NO_SOUND`, after one line of error, when the file is missing or damaged.
    int play(const std::string& file, SoundKind kind, bool loop, float volume);
    void stop(int id) { sounds_.erase(id); }
    void pause(int id) { setPaused(id, true); }
    void resume(int id) { setPaused(id, false); }
    State getState(int id) const;
    float getVolume(int id) const;
    void setVolume(int id, float volume);
    /// Called when the sound ends by itself.
    void setFinishCallback(int id, FinishCallback callback);

    void preload(const std::string& file, SoundKind kind);
    void uncache(const std::string& file);
    void uncacheAll() { device_.uncacheAll(); }

    /// For the engine, once a frame.
    void reapFinished();

private:
    struct Sound {
        std::unique_ptr<Voice> voice;
        std::string file;
        float volume = 0;
        bool paused = false;
        FinishCallback onFinish{};
    };

    Sound* find(int id);
    void setPaused(int id, bool paused);

    AudioDevice& device_;
    Files& files_;
    std::map<int, Sound> sounds_;
    int nextId_ = 0;
};

}
