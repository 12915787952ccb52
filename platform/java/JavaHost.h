#pragma once

#include "engine/ports/Host.h"

#include <jni.h>

namespace engine {

/// Calls the static methods of the Java classes in the activity's package, from any thread. A call leaves no local
/// reference and no pending exception behind.
class JavaHost final : public Host {
public:
    explicit JavaHost(JavaVM& machine) : machine_(machine) {}

    std::optional<Value> call(const HostMethod& method, const ValueVector& arguments) override;

private:
    JavaVM& machine_;
};

}
