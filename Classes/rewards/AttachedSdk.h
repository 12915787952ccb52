#pragma once

#include "engine/Services.h"

/// Where a publisher plugs in its implementation of an SDK interface. The game as it is shipped attaches none.
template <class Sdk>
class AttachedSdk {
public:
    /// Before the SDK is first needed. It must outlive the run, and fall silent when the run ends.
    static void attach(Sdk& sdk) { engine::perRun<AttachedSdk>().sdk_ = &sdk; }
    /// Null while none is attached.
    static Sdk* get() { return engine::perRun<AttachedSdk>().sdk_; }

private:
    Sdk* sdk_ = nullptr;
};
