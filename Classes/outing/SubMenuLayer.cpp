/*
 * Shows the outing's home button and passes a tap on to the owning SubLayer, which does the
 * leaving. init() builds the button, and the owner is handed over separately by init(SubLayer*).
 */
#include "outing/SubMenuLayer.h"

#include "config/Layout.h"
#include "core/ParamLoader.h"
#include "engine/Services.h"
#include "framework/QXUI.h"
#include "main/ParticleController.h"
#include "outing/SubLayer.h"

using namespace engine;

namespace {
constexpr int TAG_BACK_A = 0;
constexpr int TAG_BACK_B = 1;
constexpr int TAG_CAPTION = 4;
constexpr int Z_BUTTON = 0;
constexpr int Z_CAPTION = 1;
constexpr Vec2 BUTTON_FROM_CENTER{233, -392};
constexpr Vec2 CAPTION_POSITION{57, 57};
constexpr float CAPTION_SIZE = 25;
}

bool SubMenuLayer::init() {
    initMenu();
    return true;
}

void SubMenuLayer::initMenu() {
    Button* back = QXUI::createButtonOutBackMainA(fromCenter(BUTTON_FROM_CENTER));
    // The caption is the button's child, so its position is relative to the button.
    back->addChild(QXUI::createLabelOutline(text(Text::Home), CAPTION_POSITION, CAPTION_SIZE, COLOR_ICON_BACK,
                                            COLOR_ICON_BACK_OUTLINE, SIZE_OUTLINE_ICON),
                   Z_CAPTION, TAG_CAPTION);
    goHomeOnTap(back, CharaType::A);
    addChild(back, Z_BUTTON, TAG_BACK_A);
}

void SubMenuLayer::setMeniEnabled(bool enabled) {
    // initMenu adds only button A, so the lookup for B yields null and is skipped.
    for (const int tag : {TAG_BACK_A, TAG_BACK_B})
        if (auto* button = getChildByTag<Button>(tag))
            button->setEnabled(enabled);
}

void SubMenuLayer::goHomeOnTap(Button* button, CharaType chara) {
    onTap(button, [this, button, chara] {
        // Read at the time of the tap, so the owner may be set after the button is built. Without
        // one, only the tap effect plays.
        if (owner_ != nullptr) {
            if (chara == CharaType::B)
                owner_->btnMenuBackB();
            else
                owner_->btnMenuBackA();
        }
        tapEffect(button->getPosition());
    });
}

void SubMenuLayer::tapEffect(Vec2 point) {
    ParticleController::tapIcon(this, point);
}
