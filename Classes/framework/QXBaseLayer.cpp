/*
 * Gives screens their common parts: touch handlers, backgrounds, the Back key and popups. The
 * helpers add plain children under a tag and a z order, and keep no state here, so a later change
 * finds its node by tag.
 */
#include "framework/QXBaseLayer.h"

#include "config/Switches.h"
#include "core/AndroidKeyController.h"
#include "engine/Services.h"
#include "framework/QXBasePopup.h"
#include "framework/QXUI.h"

using namespace engine;

namespace {
constexpr float SAFE_WIDTH = 640;
constexpr int TAG_BACK_KEY = 997;
constexpr int Z_BACK_KEY = 1000;
constexpr int TAG_BASE_BACKGROUND = 1900;
constexpr int Z_BASE_BACKGROUND = -100;
}

void QXBaseLayer::setTouchEnabled(bool enabled) {
    if (!enabled)
        return;
    // The handlers are virtual, and a bound member pointer still reaches the override, so a screen
    // defines only those it needs.
    addInputListener({
        .began = std::bind_front(&QXBaseLayer::onTouchBegan, this),
        .moved = std::bind_front(&QXBaseLayer::onTouchMoved, this),
        .ended = std::bind_front(&QXBaseLayer::onTouchEnded, this),
        .cancelled = std::bind_front(&QXBaseLayer::onTouchCancelled, this),
    });
}

void QXBaseLayer::setAndroidkeyControll() {
    addChild(AndroidKeyController::create(), Z_BACK_KEY, TAG_BACK_KEY);
}

Sprite* QXBaseLayer::setBackLayer(const std::string& file, int tag, int z, bool fromSpriteFrame) {
    auto* picture = make<Sprite>(file, fromSpriteFrame ? PictureSource::Atlas : PictureSource::File);
    picture->setPosition(fromCenter());
    addChild(picture, z, tag);
    return picture;
}

void QXBaseLayer::setBackLayerColor(Color4B color, bool fullWidth, int tag, int z) {
    const Size screen = visibleSize();
    const float width = fullWidth ? screen.width : SAFE_WIDTH;
    auto* band = QXUI::createColorLayer(color, {width, screen.height});
    // Centres the band: on a screen 768 wide the safe band of 640 starts at x 64, and a full one
    // at 0.
    band->setPosition({(screen.width - width) / 2, 0});
    addChild(band, z, tag);
}

void QXBaseLayer::setBackdrop(int tag, int z) {
    if (IPHONEX_OPTIONAL_BG_ENABLED)
        setBackLayer("bg_back_x.png", tag, z);
}

void QXBaseLayer::setBaseBackground() {
    // Anchored at the bottom edge, so a picture taller than the screen loses its top and not its
    // foot.
    addChild(QXUI::createSprite("bg_base.png", {fromCenter().x, 0}, anchor::BOTTOM), Z_BASE_BACKGROUND,
             TAG_BASE_BACKGROUND);
}

void QXBaseLayer::openPopup(QXBasePopup* popup, int z, int tag, std::function<void()> onClose) {
    // The popup holds one listener, so an `onClose` replaces any that it set itself. Without one,
    // the popup's own stays.
    if (onClose)
        popup->addCloseEventListener([onClose = std::move(onClose)](Ref*) { onClose(); });
    addChild(popup, z, tag);
    // The entrance shows the back layer and the frame, so the popup must have been set up before
    // it is passed in.
    popup->startShowPopup();
}

void QXBaseLayer::setButtonEnabled(int tag, bool enabled) {
    // A tag that finds no button is passed over, so a caller need not know whether the button was
    // made.
    if (auto* button = getChildByTag<Button>(tag))
        button->setEnabled(enabled);
}

void QXBaseLayer::loadAtlas(const std::string& file) {
    spriteFrames().addAtlas(file);
}

void QXBaseLayer::removeAtlas(const std::string& file) {
    spriteFrames().removeAtlas(file);
}
