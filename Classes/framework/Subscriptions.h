#pragma once

#include "engine/Services.h"
#include "engine/input/EventDispatcher.h"

#include <vector>

/// The named events that a screen listens to, remembered so that it can fall deaf to all of them when it leaves.
class Subscriptions {
public:
    /// `handler` is a member function of the owner, or a function of the payload.
    template <class Owner, class Handler>
    void listen(const char* name, Owner* owner, Handler handler) {
        engine::events().listen(name, owner, handler);
        names_.push_back(name);
    }

    /// Removes every listener of those names, whoever added it.
    void removeAll() {
        for (const char* name : names_)
            engine::events().removeListeners(name);
        names_.clear();
    }

private:
    std::vector<const char*> names_;
};
