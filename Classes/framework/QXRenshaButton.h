#pragma once

#include "engine/scene/Layer.h"
#include "framework/Creatable.h"

#include <functional>
#include <string>

namespace engine {
class Sprite;
}

/// A picture that fires when it is pressed and then again and again while it is held. It does not listen to touches:
/// its owner passes on their beginning and their end.
class QXRenshaButton final : public engine::Layer, public Creatable<QXRenshaButton> {
public:
    using Listener = std::function<void(engine::Ref* button)>;

    /// Gives the button its picture, and enables it.
    void setParam(const std::string& picture, engine::Vec2 position);
    /// Told at every fire. It may stop or disable the button.
    void addTouchEventListener(Listener listener) { listener_ = std::move(listener); }

    /// Says whether the button took the touch.
    bool touchBegan(engine::Vec2 point);
    void touchEnd();
    bool isTap(engine::Vec2 point) const;
    void setEnabled(bool enabled);
    void forceStop();
    void replaceButtonColor(bool pressedLook);

private:
    void tapButton();

    bool enabled_ = false;
    Listener listener_;
    engine::Sprite* sprite_ = nullptr;
};
