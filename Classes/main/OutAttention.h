#pragma once

#include "engine/scene/Layer.h"
#include "framework/Creatable.h"

class AttentionMark;

/// The mark over the outing button that invites the player's first outing.
class OutAttention final : public engine::Layer, public Creatable<OutAttention> {
public:
    bool init() override;

    void show();
    void hide();

private:
    AttentionMark* mark_ = nullptr;
};
