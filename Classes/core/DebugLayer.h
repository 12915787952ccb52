#pragma once

#include "framework/Creatable.h"
#include "framework/QXBaseLayer.h"

/// A screen of buttons that change the save data, for trying the game out. It is offered under DEBUG_BTN_MAIN.
class DebugLayer final : public QXBaseLayer, public Creatable<DebugLayer> {
public:
    bool init() override;

private:
    /// Every action leaves the screen, so only the first button that is tapped acts.
    void addButton(engine::Button* button, std::function<void()> action);

    bool leaving_ = false;
};
