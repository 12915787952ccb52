#pragma once

// The two directions between the game and the activity that hosts it.

#include "engine/base/Value.h"

#include <functional>
#include <optional>
#include <string>

namespace engine {

/// A static method of the host. The class is named without its package; the signature is written as JNI writes it.
struct HostMethod {
    const char* className;
    const char* name;
    const char* signature;
};

class Host {
public:
    virtual ~Host() = default;

    /// Converts the arguments to what the signature asks for (String, int, float or boolean). Gives the result, a
    /// null value for `void`; or nothing, after a log line, when the method is missing or throws.
    virtual std::optional<Value> call(const HostMethod& method, const ValueVector& arguments) = 0;
};

using HostCallback = std::function<void(const Value& arguments)>;

/// Says what the game does, for the rest of the run, when the host calls the exported function of that name.
void setHostCallback(const std::string& name, HostCallback callback);

/// For the host, from any thread at any time. The callback runs on the main thread, in the order of arrival; a call
/// that nothing waits for is logged and dropped.
void deliverHostCallback(std::string name, ValueVector arguments = {});

}
