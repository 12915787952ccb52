#pragma once

#include "config/Types.h"
#include "engine/scene/Layer.h"
#include "framework/Creatable.h"

namespace engine {
class Button;
}
class SubLayer;

/// The outing's button for going home.
class SubMenuLayer final : public engine::Layer, public Creatable<SubMenuLayer> {
public:
    bool init() override;
    /// The owner outlives its menu.
    void init(SubLayer* owner) { owner_ = owner; }

    void setMeniEnabled(bool enabled);

private:
    void initMenu();
    /// Makes the button lead to that heroine's main screen.
    void goHomeOnTap(engine::Button* button, CharaType chara);
    void tapEffect(engine::Vec2 point);

    SubLayer* owner_ = nullptr;
};
