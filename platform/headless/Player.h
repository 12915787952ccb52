#pragma once

#include "engine/Engine.h"

#include <chrono>
#include <memory>

namespace engine {

class HeadlessPlatform;

/// Holds a headless device and does to it what a person can. Points are in the scene's coordinates. The clock
/// is virtual, and nothing is drawn until it is asked for.
class Player {
public:
    using Seconds = std::chrono::duration<double>;

    explicit Player(HeadlessPlatform& platform) : platform_(platform) {}

    bool launch(std::unique_ptr<Application> application);
    /// Ends the run without warning, as when the process is killed.
    void kill() { engine_.reset(); }
    bool isRunning() const { return engine_ && !engine_->hasEnded(); }

    /// Lets frames and the wall clock run.
    void wait(Seconds time);
    void nextFrame() { wait(frameTime_); }
    /// Longer frames make long waits cheaper. At most a tenth of a second.
    void setFrameTime(Seconds time) { frameTime_ = time; }
    /// Waits until another thread has handed work over, and has it done while no game time passes. False when the
    /// deadline, which is in real time, comes first.
    bool awaitOtherThreads(std::chrono::steady_clock::time_point deadline);

    void press(Vec2 point) { touch(TouchPhase::Began, point); }
    void moveTo(Vec2 point) { touch(TouchPhase::Moved, point); }
    void release() { touch(TouchPhase::Ended, finger_); }
    void cancelTouch() { touch(TouchPhase::Cancelled, finger_); }
    /// Takes no time.
    void tap(Vec2 point);
    void hold(Vec2 point, Seconds time);
    /// Presses, moves once a frame, and releases.
    void drag(Vec2 from, Vec2 to, Seconds time = Seconds(0.25));

    void pressKey(Key key) { engine_->releaseKey(key); }
    void pressBack() { pressKey(Key::Back); }
    void leaveApp() { engine_->enterBackground(); }
    void returnToApp() { engine_->enterForeground(); }

    /// Builds the frame's quads, without turning them into pixels.
    void draw() { engine_->draw(); }
    Image look();
    bool saveScreenshot(const std::string& path);

private:
    void touch(TouchPhase phase, Vec2 point);

    HeadlessPlatform& platform_;
    std::unique_ptr<Engine> engine_;
    Seconds frameTime_{1.0 / 60};
    Vec2 finger_;
};

}
