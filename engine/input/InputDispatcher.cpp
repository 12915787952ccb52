/*
 * Leads one touch at a time from its start to its end. The start is offered to the scene's
 * listeners, and those that claim it are held as claimants, which alone hear the later phases.
 * Handlers may change the scene or call back in, so each loop runs over its own list and checks
 * listeners again before calling them.
 */
#include "engine/input/InputDispatcher.h"

#include "engine/scene/Director.h"

#include <algorithm>
#include <utility>

namespace engine {

void InputDispatcher::touch(TouchPhase phase, Vec2 location) {
    if (phase == TouchPhase::Began) {
        // A new touch ends one that never finished, so its claimants hear a cancel first.
        cancelTouch();
        begin(location);
        return;
    }
    touch_.previous = std::exchange(touch_.location, location);
    if (phase == TouchPhase::Moved)
        tell(Listeners(claimants_), &InputHandlers::moved);
    else
        tell(std::exchange(claimants_, {}),
             phase == TouchPhase::Ended ? &InputHandlers::ended : &InputHandlers::cancelled);
}

void InputDispatcher::cancelTouch() {
    tell(std::exchange(claimants_, {}), &InputHandlers::cancelled);
}

void InputDispatcher::releaseKey(Key key) {
    for (const Handle<InputListener>& listener : collectListeners())
        if (!director_.isChangingScene() && listener->isListening() && listener->getHandlers().keyReleased)
            listener->getHandlers().keyReleased(key);
}

void InputDispatcher::begin(Vec2 location) {
    touch_ = {location, location, location};
    for (const Handle<InputListener>& listener : collectListeners()) {
        const InputHandlers& handlers = listener->getHandlers();
        // The handler is asked last, only once the other checks have passed.
        if (director_.isChangingScene() || !listener->isListening() || !handlers.began || !handlers.began(touch_))
            continue;
        claimants_.push_back(listener);
        if (handlers.swallows)
            return;
    }
}

void InputDispatcher::tell(const Listeners& listeners, TouchHandler handler) const {
    for (const Handle<InputListener>& listener : listeners)
        if (listener->isListening() && listener->getHandlers().*handler)
            (listener->getHandlers().*handler)(touch_);
}

InputDispatcher::Listeners InputDispatcher::collectListeners() const {
    Listeners listeners;
    if (Scene* scene = director_.getRunningScene())
        scene->collectListeners(listeners);
    // The listeners collected last are asked first.
    std::ranges::reverse(listeners);
    return listeners;
}

}
