#pragma once

#include "engine/scene/Layer.h"
#include "framework/Creatable.h"

namespace engine {
class Label;
class Sprite;
}

/// Shows the stock of normal food on the field, and adds to it what the player collects.
class EsaCounter final : public engine::Layer, public Creatable<EsaCounter> {
public:
    bool init() override;

    /// Adds one portion, unless the stock is full.
    void addCounter();

private:
    void initCounter();
    void startAddAction();
    /// The stored stock.
    static int getDBCount();
    static void addDBCount(int count);

    engine::Sprite* picture_ = nullptr;
    engine::Label* label_ = nullptr;
};
