/*
 * Builds a modal ad frame with a dimmed picture where the close button will stand and the real
 * button hidden above it. The end of the popup's entrance and the end of the advertisement both
 * lead to bringCloseButton, and the shorter wait wins.
 */
#include "rewards/OwnInstPop.h"

#include "framework/QXUI.h"

using namespace engine;

namespace {

constexpr const char* FRAME = "popup_ad2.png";
constexpr const char* FAKE_PICTURE = "pb_close.png";
constexpr int TAG_FAKE = 0;
constexpr int TAG_CLOSE = 1;
constexpr int Z_FAKE = 1;
constexpr int Z_CLOSE = 2;
constexpr float CLOSE_DELAY = 4;
constexpr float CLOSE_DELAY_COMPLETED = 0.1F;

}

bool OwnInstPop::init() {
    initModal(FRAME);
    createFakeButton();
    addCloseButton(Z_CLOSE, TAG_CLOSE)->setVisible(false);
    return true;
}

void OwnInstPop::endShowPopup() {
    bringCloseButton(CLOSE_DELAY);
}

void OwnInstPop::nativeAdCompleted() {
    bringCloseButton(CLOSE_DELAY_COMPLETED);
}

void OwnInstPop::createFakeButton() {
    Sprite* fake = QXUI::createSprite(FAKE_PICTURE, QXUI::getCloseButtonPosition(getPopup()));
    fake->setBlend(Blend::Additive);
    fake->setColor(COLOR_BUTTON_DISABLED);
    addToFrame(fake, Z_FAKE, TAG_FAKE);
}

// An advertisement that ends 1 second into the wait replaces the 4 seconds with 0.1, so the button
// comes after about 1.1 seconds. Once the button is visible, later calls change nothing.
void OwnInstPop::bringCloseButton(float delay) {
    Node* button = getPopup()->getChildByTag(TAG_CLOSE);
    if (button->isVisible())
        return;
    // It enters once: an entrance that is still waiting gives way.
    button->stopAllActions();
    showCloseButtonAction(delay, false, TAG_CLOSE);
}
