#pragma once

#include "engine/scene/Layer.h"

namespace engine {
class Button;
class Label;
}
namespace save {
struct Key;
}
class QXTimeRecovery;

/// The base of the buttons that offer a video, and then make the player wait for the next, also across restarts.
class WaitingMovieButton : public engine::Layer {
public:
    virtual void setMovieButtonEnabled(bool available);
    /// Begins the wait.
    virtual void movieStarted();
    void startTimer();
    void stopTimer();

protected:
    /// `availability` is the entry of the save data that says whether the wait is over.
    WaitingMovieButton(const save::Key& availability, int timerNumber, int waitSeconds);

    /// Adds the two, and takes up the stored state.
    void initButton(engine::Button* button, int z, engine::Label* label);
    virtual void timerCountCallback(int /*secondsLeft*/) {}

    engine::Button* getButton() const;
    engine::Label* getLabel() const;
    int getWaitSeconds() const { return waitSeconds_; }
    bool isAvailable() const { return available_; }
    bool isStoredAsAvailable() const;

private:
    void timerEventCallback();
    void storeAvailability(bool available);

    const save::Key& availability_;
    int waitSeconds_;
    bool available_ = false;
    engine::Handle<QXTimeRecovery> timer_;
};
