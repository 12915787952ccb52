#pragma once

#include "engine/ports/Host.h"

#include <map>

namespace engine {

class MainThread;

/// The engine's end of the host's callbacks. They reach the main thread for as long as this object lives.
class HostCallbacks {
public:
    explicit HostCallbacks(MainThread& mainThread);
    HostCallbacks(const HostCallbacks&) = delete;
    HostCallbacks& operator=(const HostCallbacks&) = delete;
    ~HostCallbacks();

    void set(const std::string& name, HostCallback callback) { callbacks_[name] = std::move(callback); }
    void post(std::string name, Value arguments);

private:
    void run(const std::string& name, const Value& arguments) const;

    MainThread& mainThread_;
    std::map<std::string, HostCallback> callbacks_;
};

}
