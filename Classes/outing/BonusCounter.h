#pragma once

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
    void initFrame();
    void initCounter();
    void setCount();
    void showCount();
    void stopTimer();

    int count_ = 0;
    engine::Sprite* tens_ = nullptr;
    engine::Sprite* ones_ = nullptr;
};
