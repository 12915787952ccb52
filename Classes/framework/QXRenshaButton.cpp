/*
 * Fires once when a touch begins on the picture and then every 0.15 seconds, until the touch ends
 * or the button is stopped or disabled. setParam comes first, since it makes the sprite that the
 * other methods measure and colour.
 */
#include "framework/QXRenshaButton.h"

#include "framework/QXUI.h"
#include "framework/QXUtil.h"

using namespace engine;

namespace {
constexpr int TAG_PICTURE = 10;
constexpr int Z_PICTURE = 1;
constexpr float REPEAT_INTERVAL = 0.15F;
constexpr float PRESSED_SCALE = 0.9F;
constexpr Color3B GREY{166, 166, 166};
}

void QXRenshaButton::setParam(const std::string& picture, Vec2 position) {
    sprite_ = QXUI::createSprite(picture, position);
    addChild(sprite_, Z_PICTURE, TAG_PICTURE);
    enabled_ = true;
}

bool QXRenshaButton::touchBegan(Vec2 point) {
    if (!enabled_ || !isTap(point))
        return false;
    // Before the first fire, so that a stop by the listener holds.
    schedule(&QXRenshaButton::tapButton, REPEAT_INTERVAL);
    tapButton();
    return true;
}

void QXRenshaButton::tapButton() {
    // The pressed look comes before the listener, so that a forceStop made by the listener has the
    // last word on the look.
    replaceButtonColor(true);
    if (listener_)
        listener_(this);
}

void QXRenshaButton::touchEnd() {
    if (enabled_)
        forceStop();
}

bool QXRenshaButton::isTap(Vec2 point) const {
    return QXUtil::getRectWithSprite(sprite_).contains(point);
}

void QXRenshaButton::setEnabled(bool enabled) {
    // Stored before forceStop, because replaceButtonColor reads it to choose the colour.
    enabled_ = enabled;
    if (!enabled)
        forceStop();
    sprite_->setColor(enabled ? WHITE : GREY);
}

void QXRenshaButton::forceStop() {
    unschedule(&QXRenshaButton::tapButton);
    replaceButtonColor(false);
}

// A disabled button stays grey even when released; only its scale goes back to 1.
void QXRenshaButton::replaceButtonColor(bool pressedLook) {
    sprite_->setColor(pressedLook || !enabled_ ? GREY : WHITE);
    sprite_->setScale(pressedLook ? PRESSED_SCALE : 1);
}
