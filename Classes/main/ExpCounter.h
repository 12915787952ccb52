#pragma once

#include "config/Types.h"
#include "engine/scene/Layer.h"
#include "framework/Creatable.h"

namespace engine {
class Label;
class Sprite;
}

/// The experience gauge. It keeps the heroine's experience in the save data's memory, and posts
/// CUSTOM_EVENT_EXP_COUNTER_MAX when it is full.
class ExpCounter final : public engine::Layer, public Creatable<ExpCounter> {
public:
    void setChara(CharaType chara);

    /// A normal food. A full gauge is posted at once, before the value is stored.
    void addExp();
    /// A special food, stored at once in memory. Once she has eaten it, a full gauge is posted, or else
    /// CUSTOM_EVENT_EXP_COUNTER_UP.
    void addExpSp();
    /// Starts from nothing at the stage that is now stored.
    void updateGauge();
    /// At the maximum of a stage that asks for some experience. One that asks for none shows a full gauge, and it is
    /// the next food that takes her on.
    bool isFullOfExperience() const { return maximum_ > 0 && isFull(); }

private:
    void initGauge();
    void getDBInfo();
    void getDBExp();
    void gain(int amount);
    bool isFull() const { return experience_ >= maximum_; }
    void storeGain();
    void checkAddExpSpEvolution();
    void updateCount();
    void setGauge();
    void setCounter();
    void showEffect();

    CharaType chara_ = CharaType::A;
    int maximum_ = 0;
    int normalGain_ = 0;
    int specialGain_ = 0;
    int experience_ = 0;
    engine::Sprite* fill_ = nullptr;
    engine::Label* label_ = nullptr;
};
