#pragma once

#include "engine/Application.h"
#include "engine/input/Listeners.h"

#include <memory>

namespace engine {

/// One run of an application, as its platform's main loop drives it. There is one engine at a time.
class Engine {
public:
    Engine(Platform& platform, std::unique_ptr<Application> application);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    /// False when the application could not start.
    bool launch();
    bool hasEnded() const;
    /// Whether the start stopped, because a save file could not be read for a passing cause, and nothing was written.
    bool hasStoppedAtStart() const;
    /// False in the background, where the loop may sleep until the platform is woken.
    bool isAnimating() const;
    double getFrameInterval() const;

    /// Does the work that other threads have handed over and, unless in the background, lets the time pass. A long
    /// stall counts as a short one.
    void update(double seconds);
    void draw();

    /// `pixel` is measured from the frame's top left.
    void touch(TouchPhase phase, Vec2 pixel);
    void releaseKey(Key key);
    void enterBackground();
    void enterForeground();

    struct Parts;

private:
    void finishTurn();

    std::unique_ptr<Parts> parts_;
};

}
