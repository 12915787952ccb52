/*
 * Drives an Engine on the headless platform as a user would. Gestures are built from `touch` and
 * `wait`, and `wait` moves the wall clock and the engine together, frame by frame. Apart from
 * `launch`, `kill` and `wait`, the methods here need an engine that has been launched.
 */
#include "platform/headless/Player.h"

#include "engine/Services.h"
#include "engine/scene/Director.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/png/Png.h"

namespace engine {

bool Player::launch(std::unique_ptr<Application> application) {
    // Without this, the old engine would still exist while the new one is built on the same
    // platform.
    kill();
    platform_.holdWritableFolder();
    engine_ = std::make_unique<Engine>(platform_, std::move(application));
    return engine_->launch();
}

void Player::wait(Seconds time) {
    // At 60 frames a second, 0.04 s becomes two full frames and a shorter one of about 0.0067 s.
    // The clock goes on even when the engine has ended.
    for (double left = time.count(); left > TIME_TOLERANCE; left -= frameTime_.count()) {
        const double frame = std::min(left, frameTime_.count());
        platform_.moveClock(frame);
        if (isRunning())
            engine_->update(frame);
    }
}

bool Player::awaitOtherThreads(std::chrono::steady_clock::time_point deadline) {
    if (!platform_.sleepUntilWoken(deadline))
        return false;
    engine_->update(0);
    return true;
}

void Player::tap(Vec2 point) {
    press(point);
    release();
}

void Player::hold(Vec2 point, Seconds time) {
    press(point);
    wait(time);
    release();
}

void Player::drag(Vec2 from, Vec2 to, Seconds time) {
    // A drag of 0.25 s at 1/60 s a frame takes 15 steps. There is at least one, so that the finger
    // reaches `to` however short the time is.
    const auto steps = static_cast<int>(std::max(1L, std::lround(time / frameTime_)));
    press(from);
    for (int step = 1; step <= steps; ++step) {
        nextFrame();
        moveTo(from + (to - from) * (static_cast<float>(step) / static_cast<float>(steps)));
    }
    release();
}

Image Player::look() {
    const Size frame = platform_.getFrameSize();
    Image image = platform_.getRenderer().drawToImage(director().draw(), static_cast<int>(frame.width),
                                                      static_cast<int>(frame.height));
    // Over transparency the channels come out as they would over black.
    for (Color4B& pixel : image.pixels)
        pixel.a = OPAQUE;
    return image;
}

bool Player::saveScreenshot(const std::string& path) {
    return savePng(look(), path);
}

void Player::touch(TouchPhase phase, Vec2 point) {
    // Kept in scene coordinates, so that `release` and `cancelTouch` end the touch where the
    // finger last was.
    finger_ = point;
    engine_->touch(phase, director().getView()->getSceneToPixels().apply(point));
}

}
