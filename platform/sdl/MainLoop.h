#pragma once

#include "engine/input/Listeners.h"

#include <chrono>
#include <optional>

union SDL_Event;

namespace engine {

class Engine;
class SdlWindow;

/// Drives a launched engine from its window: the left mouse button is a finger, Escape is the Back key, and a
/// minimised window is an application in the background.
class MainLoop {
public:
    MainLoop(Engine& engine, const SdlWindow& window) : engine_(engine), window_(window) {}

    /// Returns when the application has ended, or has been sent to the background because the window was closed or
    /// the process was asked to end.
    void run();

private:
    using Clock = std::chrono::steady_clock;

    bool isRunning() const;
    void handleEvents();
    void handle(const SDL_Event& event);
    void pressFinger(Vec2 pixel);
    void moveFinger(TouchPhase phase, Vec2 pixel);
    void cancelFinger();
    void setInBackground(bool inBackground);
    void advance();
    void waitForNextFrame();
    void sleepUntilWoken();

    Engine& engine_;
    const SdlWindow& window_;
    /// Where the finger is, while it is down.
    std::optional<Vec2> finger_;
    bool inBackground_ = false;
    bool isClosing_ = false;
    Clock::time_point lastUpdate_ = Clock::now();
    Clock::time_point nextFrame_ = lastUpdate_;
};

}
