/*
 * Keeps a table from id to playing sound and passes requests on to the audio device. An entry
 * lasts from play until it is stopped, or until reapFinished finds its voice over. In between,
 * getState already answers Error for a voice that has ended, while getVolume still knows it.
 */
#include "engine/audio/Audio.h"

#include "engine/io/Files.h"

#include <algorithm>

namespace engine {

int Audio::play(const std::string& file, SoundKind kind, bool loop, float volume) {
    volume = std::clamp(volume, 0.0F, 1.0F);
    // A missing file and a file that the device refuses both leave null here and share one report.
    std::unique_ptr<Voice> voice =
        files_.exists(file) ? device_.play(files_.getFullPath(file), kind, loop, volume) : nullptr;
    if (!voice) {
        files_.reportBadAsset("sound", file);
        return NO_SOUND;
    }
    // Only a successful play uses up an id, and ids are not given out twice.
    sounds_[nextId_] = {std::move(voice), file, volume};
    return nextId_++;
}

Audio::State Audio::getState(int id) const {
    const auto found = sounds_.find(id);
    if (found == sounds_.end() || found->second.voice->isOver())
        return State::Error;
    return found->second.paused ? State::Paused : State::Playing;
}

float Audio::getVolume(int id) const {
    const auto found = sounds_.find(id);
    return found != sounds_.end() ? found->second.volume : 0;
}

void Audio::setVolume(int id, float volume) {
    if (Sound* sound = find(id)) {
        // The clamped value is kept: after 1.5, getVolume gives 1.
        sound->volume = std::clamp(volume, 0.0F, 1.0F);
        sound->voice->setVolume(sound->volume);
    }
}

void Audio::setPaused(int id, bool paused) {
    if (Sound* sound = find(id)) {
        sound->paused = paused;
        sound->voice->setPaused(paused);
    }
}

void Audio::setFinishCallback(int id, FinishCallback callback) {
    if (Sound* sound = find(id))
        sound->onFinish = std::move(callback);
}

void Audio::preload(const std::string& file, SoundKind kind) {
    device_.preload(files_.getFullPath(file), kind);
}

void Audio::uncache(const std::string& file) {
    device_.uncache(files_.getFullPath(file));
}

void Audio::reapFinished() {
    for (auto entry = sounds_.begin(); entry != sounds_.end();) {
        if (!entry->second.voice->isOver()) {
            ++entry;
            continue;
        }
        const int id = entry->first;
        // Out of the table before the callback runs, so the callback sees this id as ended and may
        // stop it harmlessly. The local keeps the callback and file name alive during the call.
        const Sound finished = std::move(sounds_.extract(entry).mapped());
        if (finished.onFinish)
            finished.onFinish(id, finished.file);
        // The callback may have started and stopped sounds.
        entry = sounds_.upper_bound(id);
    }
}

Audio::Sound* Audio::find(int id) {
    const auto found = sounds_.find(id);
    return found != sounds_.end() ? &found->second : nullptr;
}

}
