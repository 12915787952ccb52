/*
 * Carries calls from the host's threads to callbacks on the main thread. The living
 * `HostCallbacks` registers itself as the receiver; a delivery is posted through it, and its
 * callback is looked up only when the posted task runs.
 */
#include "engine/ports/HostCallbacks.h"

#include "engine/base/Log.h"
#include "engine/base/MainThread.h"

#include <mutex>

namespace engine {

namespace {

// The host knows nothing of the engine's lifetime, and may call while it starts or ends.
std::mutex receiverMutex;
HostCallbacks* receiver = nullptr;

void logDropped(const std::string& name, const Value& arguments) {
    logDebug("Nothing waits for the host's %s(%s)", name.c_str(), arguments.at(0).asString().c_str());
}

}

HostCallbacks::HostCallbacks(MainThread& mainThread) : mainThread_(mainThread) {
    const std::scoped_lock lock(receiverMutex);
    receiver = this;
}

HostCallbacks::~HostCallbacks() {
    const std::scoped_lock lock(receiverMutex);
    receiver = nullptr;
}

void HostCallbacks::post(std::string name, Value arguments) {
    mainThread_.post([this, name = std::move(name), arguments = std::move(arguments)] { run(name, arguments); });
}

void HostCallbacks::run(const std::string& name, const Value& arguments) const {
    const auto found = callbacks_.find(name);
    if (found == callbacks_.end()) {
        logDropped(name, arguments);
        return;
    }
    // The copy keeps the function alive while it runs, even if it sets another callback under its
    // own name.
    const HostCallback callback = found->second;
    callback(arguments);
}

void setHostCallback(const std::string& name, HostCallback callback) {
    // Needs a living `HostCallbacks`: unlike a delivery, this does not check for null.
    receiver->set(name, std::move(callback));
}

void deliverHostCallback(std::string name, ValueVector arguments) {
    // Held until the post is done, so that the receiver cannot be destroyed in between.
    const std::scoped_lock lock(receiverMutex);
    if (receiver != nullptr)
        receiver->post(std::move(name), std::move(arguments));
    else
        logDropped(name, std::move(arguments));
}

}
