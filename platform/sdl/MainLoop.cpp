/*
 * Drives the engine from SDL: each pass handles waiting events, updates the engine by the time
 * gone by, then either draws and waits for the next frame or, when nothing is animating, sleeps
 * until an event or a timeout. The left mouse button acts as a single finger, whose position
 * finger_ holds only while it is down. lastUpdate_ and nextFrame_ carry the timing from pass to
 * pass.
 */
#include "platform/sdl/MainLoop.h"

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "platform/sdl/SdlWindow.h"

#include <thread>

namespace engine {
namespace {

using Seconds = std::chrono::duration<double>;

/// SDL misses a signal that comes just before it falls asleep, or that another thread takes.
constexpr int LONGEST_SLEEP_MS = 1000;

}

void MainLoop::run() {
    for (handleEvents(); isRunning(); handleEvents()) {
        advance();
        if (engine_.isAnimating()) {
            engine_.draw();
            waitForNextFrame();
        } else if (isRunning()) {
            // Skipped when the update has just ended the game, as sleeping would delay the exit by
            // up to a second.
            sleepUntilWoken();
        }
    }
    if (!engine_.hasEnded())
        engine_.enterBackground();
}

bool MainLoop::isRunning() const {
    return !isClosing_ && !engine_.hasEnded();
}

void MainLoop::handleEvents() {
    SDL_Event event;
    while (isRunning() && SDL_PollEvent(&event) != 0)
        handle(event);
    if (isRunning())
        setInBackground(window_.isMinimised());
}

void MainLoop::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT: // Also what SDL makes of SIGINT and SIGTERM.
        isClosing_ = true;
        break;
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT)
            pressFinger(window_.toPixels(event.button.x, event.button.y));
        break;
    case SDL_MOUSEMOTION:
        moveFinger(TouchPhase::Moved, window_.toPixels(event.motion.x, event.motion.y));
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            moveFinger(TouchPhase::Ended, window_.toPixels(event.button.x, event.button.y));
        break;
    case SDL_KEYUP:
        if (event.key.keysym.sym == SDLK_ESCAPE)
            engine_.releaseKey(Key::Back);
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
            cancelFinger();
        break;
    default:
        break;
    }
}

void MainLoop::pressFinger(Vec2 pixel) {
    cancelFinger();
    finger_ = pixel;
    engine_.touch(TouchPhase::Began, pixel);
}

void MainLoop::moveFinger(TouchPhase phase, Vec2 pixel) {
    if (!finger_)
        return;
    // pixel is a copy, so cancelFinger can pass *finger_ although this line clears it.
    finger_ = phase == TouchPhase::Moved ? std::optional(pixel) : std::nullopt;
    engine_.touch(phase, pixel);
}

void MainLoop::cancelFinger() {
    if (finger_)
        moveFinger(TouchPhase::Cancelled, *finger_);
}

void MainLoop::setInBackground(bool inBackground) {
    if (std::exchange(inBackground_, inBackground) == inBackground)
        return;
    logDebug("Entering the %s", inBackground ? "background" : "foreground");
    cancelFinger();
    inBackground ? engine_.enterBackground() : engine_.enterForeground();
}

void MainLoop::advance() {
    const auto now = Clock::now();
    engine_.update(Seconds(now - std::exchange(lastUpdate_, now)).count());
}

/// Where vsync has already held the frame for long enough, there is nothing left to wait for.
void MainLoop::waitForNextFrame() {
    const auto interval = std::chrono::duration_cast<Clock::duration>(Seconds(engine_.getFrameInterval()));
    // With frames 16 ms apart and the last due at 100, a frame done at 110 waits until 116. One
    // done at 130 is due at once, and later frames count from 130, so lost time causes no burst.
    nextFrame_ = std::max(nextFrame_ + interval, Clock::now());
    std::this_thread::sleep_until(nextFrame_);
}

void MainLoop::sleepUntilWoken() {
    // The null event leaves whatever woke the loop in the queue for handleEvents. Restarting both
    // times afterwards keeps the sleep out of the next update.
    SDL_WaitEventTimeout(nullptr, LONGEST_SLEEP_MS);
    lastUpdate_ = nextFrame_ = Clock::now();
}

}
