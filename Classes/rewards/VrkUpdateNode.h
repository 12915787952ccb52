#pragma once

#include "framework/Creatable.h"

/// Gives the cooldown manager the time of every frame for which this node's screen runs.
class VrkUpdateNode final : public engine::Node, public Creatable<VrkUpdateNode> {
public:
    bool init() override;

private:
    void initUpdate();
    void Vrk_Update(float seconds);
};
