#pragma once

#include "config/Types.h"
#include "engine/scene/Layer.h"
#include "framework/Creatable.h"

namespace engine {
class Button;
class Label;
}
class EsaButton;
class MainLayer;

/// The bottom menu of the main screen: the food button, the items button under its balloon, and the outing button.
class MenuLayer final : public engine::Layer, public Creatable<MenuLayer> {
public:
    bool init() override;
    /// `mainLayer` is told of the taps, and may be null.
    void init(CharaType chara, MainLayer* mainLayer);

    void setMenuEnabled(bool enabled);

    // These go to the food button.
    /// Says whether it took the touch.
    bool touchBegan(engine::Vec2 point);
    void touchEnd();
    void stopRensha();
    void replaceFood();

    /// Sparks at a point of the menu.
    void tapEffect(engine::Vec2 point);
    // The balloon over the items button bobs from the start. Nothing stops it or opens the shop from here yet.
    void startActionShopBalloon();
    void stopActionShopBalloon();
    void showShopPopup();

private:
    void initMenu();
    void initDebugButton();
    void initEsaButton(CharaType chara);
    void initBalloon();
    void updateShopBalloon();
    void shopButtonTouched();
    void outButtonTouched();
    void debugButtonTouched();
    void tellMainLayer(void (MainLayer::*tapped)()) const;

    MainLayer* mainLayer_ = nullptr;
    EsaButton* esaButton_ = nullptr;
    engine::Button* shopButton_ = nullptr;
    engine::Button* outButton_ = nullptr;
    engine::Button* balloon_ = nullptr;
    engine::Label* itemCount_ = nullptr;
};
