#pragma once

#include "engine/scene/Layer.h"
#include "framework/Creatable.h"

#include <functional>

namespace engine {
class Button;
struct ButtonPictures;
}

/// A switch that each tap flips. It starts on, and shows its disabled picture while it is off.
class QXToggleButton final : public engine::Layer, public Creatable<QXToggleButton> {
public:
    using Listener = std::function<void(engine::Ref* button, bool on)>;

    using Creatable::create;
    static QXToggleButton* create(engine::Vec2 position, const engine::ButtonPictures& pictures);
    void setButton(engine::Vec2 position, const engine::ButtonPictures& pictures);

    /// Told at every flip, also one that `setForceOnOff` makes.
    void addTouchEventListener(Listener listener) { listener_ = std::move(listener); }
    bool isOn() const { return on_; }
    /// Flips the switch.
    void setOnOff();
    void setForceOnOff(bool on);

private:
    void showState();

    Listener listener_;
    bool on_ = true;
};
