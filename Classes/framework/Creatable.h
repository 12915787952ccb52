#pragma once

#include "engine/scene/Node.h"

/// Gives a node class its two-phase factory: `class Foo final : public engine::Layer, public Creatable<Foo>`.
template <class T>
class Creatable {
public:
    /// A new `T` whose `init()` has run, or null when that failed. It is freed unless a parent or a handle takes it.
    static T* create() {
        T* object = engine::make<T>();
        // Through the base, as a second-phase `init` with arguments hides the one without.
        return static_cast<engine::Node*>(object)->init() ? object : nullptr;
    }
};
