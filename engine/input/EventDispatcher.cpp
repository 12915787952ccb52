/*
 * Keeps listeners by event name behind shared pointers, so that a post's copy of the list still
 * sees removals made during it.
 */
#include "engine/input/EventDispatcher.h"

namespace engine {

void EventDispatcher::listen(std::string_view name, Ref* owner, Callback callback) {
    auto& listeners = listeners_[std::string(name)];
    // Listeners whose owner was freed stay in the list until this next listen on the same name.
    std::erase_if(listeners, [](const auto& listener) { return listener->isGone(); });
    listeners.push_back(std::make_shared<Listener>(Listener{std::move(callback), owner, owner != nullptr}));
}

void EventDispatcher::removeListeners(std::string_view name) {
    const auto found = listeners_.find(name);
    if (found == listeners_.end())
        return;
    // The mark silences listeners that a post under way still holds in its copy.
    for (const auto& listener : found->second)
        listener->removed = true;
    listeners_.erase(found);
}

void EventDispatcher::post(std::string_view name, const Value& payload) {
    const auto found = listeners_.find(name);
    if (found == listeners_.end())
        return;
    // A copy, since the listeners may change the list.
    for (const auto& listener : std::vector(found->second))
        if (!listener->isGone())
            listener->callback(payload);
}

}
