#pragma once

#include "config/Types.h"
#include "engine/scene/Layer.h"
#include "framework/Creatable.h"

namespace engine {
class Label;
class Sprite;
}
class QXRenshaButton;

/// The food button: while it is held it spends one normal food after another, and posts
/// CUSTOM_EVENT_CHARA_EAT_NORMAL_FOOD for each. Its owner passes on the touches.
class EsaButton final : public engine::Layer, public Creatable<EsaButton> {
public:
    bool init() override;
    void setChara(CharaType chara);

    /// Says whether the button took the touch.
    bool touchBegan(engine::Vec2 point);
    void touchEnd();
    void setEnabled(bool enabled);
    void stopRensha();
    /// From now on it throws the food of the stage that is stored.
    void replaceFood();

private:
    void initEsaButton();
    void initFoodCount();
    void initFood();
    void deleteFoodCount();
    void showCount();
    void throwFoodAction();
    void throwFinished();
    static int getDBCount();
    static void deleteDBCount(int count);

    CharaType chara_ = CharaType::A;
    QXRenshaButton* button_ = nullptr;
    engine::Label* countLabel_ = nullptr;
    engine::Sprite* food_ = nullptr;
    bool throwing_ = false;
};
