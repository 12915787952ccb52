#pragma once

#include "engine/scene/Node.h"
#include "framework/Creatable.h"

namespace engine {
class Sprite;
}

/// The plate of an info prompt that says, in two digits, how many seconds the offer has left. Its position is the
/// plate's centre.
class InfoCounter final : public engine::Node, public Creatable<InfoCounter> {
public:
    bool init() override;
    /// The digits stay hidden until the first count. There are only two of them, so a longer wait shows 99.
    void showCount(int seconds);

private:
    engine::Sprite* tens_ = nullptr;
    engine::Sprite* ones_ = nullptr;
};
