#pragma once

#include "engine/input/Listeners.h"

#include <vector>

namespace engine {

class Director;

/// Offers touches and keys to the running scene's listeners, front to back, except while the scene is changing.
class InputDispatcher {
public:
    explicit InputDispatcher(const Director& director) : director_(director) {}

    void touch(TouchPhase phase, Vec2 location);
    void cancelTouch();
    void releaseKey(Key key);

private:
    using Listeners = std::vector<Handle<InputListener>>;
    using TouchHandler = std::function<void(const Touch&)> InputHandlers::*;

    void begin(Vec2 location);
    void tell(const Listeners& listeners, TouchHandler handler) const;
    Listeners collectListeners() const;

    const Director& director_;
    Touch touch_;
    Listeners claimants_;
};

}
