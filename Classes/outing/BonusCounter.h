#pragma once

#include "config/Constants.h"
#include "engine/scene/Layer.h"
#include "framework/Creatable.h"

namespace engine {
class Sprite;
}

/// Counts the bonus stage's seconds down, and posts "endBounusStage" at zero.
class BonusCounter final : public engine::Layer, public Creatable<BonusCounter> {
public:
    bool init() override;

    void startTimer();

private:
    void setCount();
    void showCount();
    void stopTimer();

    int count_ = SEC_BONUS_TIME;
    engine::Sprite* tens_ = nullptr;
    engine::Sprite* ones_ = nullptr;
};
