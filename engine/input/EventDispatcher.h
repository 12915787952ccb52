#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Value.h"

#include <functional>
#include <map>
#include <string_view>
#include <vector>

namespace engine {

/// Named events, heard everywhere. A post calls the listeners of its name, oldest first, before it returns.
class EventDispatcher {
public:
    using Callback = std::function<void(const Value& payload)>;

    /// The listener stays until its name is removed, or its owner (if it has one) is freed. One that is added during
    /// a post does not hear that post.
    void listen(std::string_view name, Ref* owner, Callback callback);

    /// Listens with a member function, which takes the payload or nothing.
    template <class Owner, class... Payload>
    void listen(std::string_view name, Owner* owner, void (Owner::*member)(Payload...)) {
        listen(name, owner, [owner, member]([[maybe_unused]] const Value& payload) {
            (owner->*member)(static_cast<Payload>(payload)...);
        });
    }

    /// Removes every listener of the name, whoever added it.
    void removeListeners(std::string_view name);
    void post(std::string_view name, const Value& payload = {});

private:
    struct Listener {
        Callback callback;
        Weak<Ref> owner;
        bool needsOwner = false;
        bool removed = false;

        bool isGone() const { return removed || (needsOwner && !owner); }
    };

    std::map<std::string, std::vector<std::shared_ptr<Listener>>, std::less<>> listeners_;
};

}
