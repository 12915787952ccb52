/*
 * Builds the services of one run, drives them from the main loop's calls and hands them out
 * through free functions. Calls that let the application act end in finishTurn, which moves a
 * scene change on, frees autoreleased objects and reports failed writes. The free functions reach
 * the services through one shared pointer, so they need a living engine.
 */
#include "engine/Engine.h"

#include "engine/Services.h"
#include "engine/audio/Audio.h"
#include "engine/base/MainThread.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/graphics/TextureCache.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/InputDispatcher.h"
#include "engine/io/Files.h"
#include "engine/io/KeyValueStore.h"
#include "engine/ports/HostCallbacks.h"
#include "engine/ports/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/time/Scheduler.h"

#include <cassert>

namespace engine {

// Members are built from top to bottom and destroyed in reverse, so a service may refer only to
// those above it. `files` asks `application` for its lists and must stay below it.
struct Engine::Parts {
    Parts(Platform& platform, std::unique_ptr<Application> application)
        : platform(platform), application(std::move(application)) {}

    Platform& platform;
    std::unique_ptr<Application> application;
    MainThread mainThread{[this] { platform.wake(); }};
    HostCallbacks hostCallbacks{mainThread};
    Files files{platform, application->getFilesWrittenTogether(), application->getFilesReadAtStart()};
    KeyValueStore keyValueStore{files};
    TextureCache textures{platform, files};
    SpriteFrameCache spriteFrames{files, textures};
    Audio audio{platform.getAudioDevice(), files};
    EventDispatcher events;
    Scheduler scheduler;
    Director director{platform};
    InputDispatcher input{director};
    // In order of making, which the engine's destructor walks backwards.
    std::vector<std::pair<std::type_index, std::shared_ptr<void>>> perRun;
};

namespace {

/// After a stall, such as the loading pass, animations go on from where they were.
constexpr double LONGEST_FRAME = 0.1;

// Null outside an engine's life. The service functions follow it without a test.
Engine::Parts* running = nullptr;

}

Engine::Engine(Platform& platform, std::unique_ptr<Application> application)
    : parts_(std::make_unique<Parts>(platform, std::move(application))) {
    assert(running == nullptr);
    // Set once the parts exist, so the application's two file lists are asked for before the
    // service functions can be used.
    running = parts_.get();
}

Engine::~Engine() {
    // The application's objects go first, while every service that their destructors may use still works.
    parts_->director.dropScenes();
    parts_->scheduler.clear();
    // Now rather than later, because the destructors run here may still use the per-run objects.
    Ref::releaseAutoreleased();
    while (!parts_->perRun.empty()) {
        // Taken out of the list before it is destroyed at the end of the pass, so its destructor
        // may look up or even add per-run objects. The loop goes on until none is left.
        const std::shared_ptr<void> newest = std::move(parts_->perRun.back().second);
        parts_->perRun.pop_back();
    }
    // The per-run destructors may have autoreleased more.
    Ref::releaseAutoreleased();
    parts_->files.reportFailedWrites();
    parts_.reset();
    // Cleared last, so that a part's destructor can still reach the parts above it.
    running = nullptr;
}

bool Engine::launch() {
    // A save file that cannot be read now stops the start before anything is shown.
    if (parts_->files.hasStopped()) {
        parts_->director.end();
        return false;
    }
    parts_->director.setContextAttributes(parts_->application->getContextAttributes());
    if (!parts_->application->onLaunch())
        parts_->director.end();
    // Can end the run although onLaunch succeeded, if the files have stopped meanwhile; hence the
    // fresh question below.
    finishTurn();
    return !hasEnded();
}

bool Engine::hasEnded() const {
    return parts_->director.hasEnded();
}

bool Engine::hasStoppedAtStart() const {
    return parts_->files.hasStopped();
}

bool Engine::isAnimating() const {
    return parts_->director.isAnimating();
}

double Engine::getFrameInterval() const {
    return parts_->director.getAnimationInterval();
}

void Engine::update(double seconds) {
    // The list is taken whole: a task posted by one of these tasks waits for the next update. Once
    // the run has ended, the remaining tasks are dropped.
    for (const MainThread::Task& task : parts_->mainThread.takePending()) {
        if (hasEnded())
            return;
        task();
        finishTurn();
    }
    if (!isAnimating())
        return;
    // A stall of 2.5 seconds counts as 0.1, and a negative time as 0.
    seconds = std::clamp(seconds, 0.0, LONGEST_FRAME);
    parts_->director.advanceSceneChange(seconds);
    // Finish callbacks run here, so those of sounds that end in the background wait until the
    // engine animates again.
    parts_->audio.reapFinished();
    parts_->scheduler.advance(seconds);
    finishTurn();
}

void Engine::draw() {
    if (isAnimating())
        parts_->platform.getRenderer().present(parts_->director.draw());
}

void Engine::touch(TouchPhase phase, Vec2 pixel) {
    if (!isAnimating())
        return;
    // The view maps the scene to pixels, so its inverse finds the scene point under the pixel.
    parts_->input.touch(phase, parts_->director.getView()->getSceneToPixels().inverse().apply(pixel));
    finishTurn();
}

void Engine::releaseKey(Key key) {
    if (!isAnimating())
        return;
    parts_->input.releaseKey(key);
    finishTurn();
}

void Engine::enterBackground() {
    parts_->input.cancelTouch();
    parts_->application->onEnterBackground();
    finishTurn();
}

void Engine::enterForeground() {
    parts_->application->onEnterForeground();
    finishTurn();
}

void Engine::finishTurn() {
    if (parts_->director.isChangingScene()) {
        parts_->input.cancelTouch();
        // Zero seconds moves the change on without letting time pass.
        parts_->director.advanceSceneChange(0);
    }
    // After the scene change, so that what it lets go is freed in the same turn; before the
    // report, because destructors may write files.
    Ref::releaseAutoreleased();
    parts_->files.reportFailedWrites();
    if (parts_->files.hasStopped())
        parts_->director.end();
}

Application& application() {
    return *running->application;
}

Audio& audio() {
    return running->audio;
}

Director& director() {
    return running->director;
}

EventDispatcher& events() {
    return running->events;
}

Files& files() {
    return running->files;
}

KeyValueStore& keyValueStore() {
    return running->keyValueStore;
}

MainThread& mainThread() {
    return running->mainThread;
}

Platform& platform() {
    return running->platform;
}

Scheduler& scheduler() {
    return running->scheduler;
}

SpriteFrameCache& spriteFrames() {
    return running->spriteFrames;
}

TextureCache& textures() {
    return running->textures;
}

Size visibleSize() {
    return running->director.getVisibleSize();
}

// The pointer stays good when the list grows, since the list holds shared pointers and not the
// objects. A constructor must not ask for its own type: it is not listed yet and would be made
// again without end.
void* findOrMakePerRun(std::type_index type, std::shared_ptr<void> (*makeOne)()) {
    for (const auto& [kept, object] : running->perRun)
        if (kept == type)
            return object.get();
    // Made before it is listed: its constructor may ask for others, which must then outlive it.
    std::shared_ptr<void> object = makeOne();
    return running->perRun.emplace_back(type, std::move(object)).second.get();
}

}
