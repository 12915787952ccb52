/*
 * Keeps an on/off state and mirrors it in a single child button, whose release flips it. Each flip
 * goes through setOnOff, which updates the look before it tells the listener.
 */
#include "framework/QXToggleButton.h"

#include "framework/QXUI.h"

using namespace engine;

namespace {
constexpr int TAG_BUTTON = 10;
constexpr int Z_BUTTON = 1;
}

QXToggleButton* QXToggleButton::create(Vec2 position, const ButtonPictures& pictures) {
    QXToggleButton* toggle = create();
    toggle->setButton(position, pictures);
    return toggle;
}

void QXToggleButton::setButton(Vec2 position, const ButtonPictures& pictures) {
    // Takes away the button of an earlier call, so the pictures can be exchanged while the state
    // is kept.
    removeChildByTag(TAG_BUTTON);
    Button* button = QXUI::createButton(position, pictures);
    button->setOnRelease([this] { setOnOff(); });
    addChild(button, Z_BUTTON, TAG_BUTTON);
    showState();
}

void QXToggleButton::setOnOff() {
    on_ = !on_;
    showState();
    if (listener_)
        listener_(this, on_);
}

// Asking for the state that already holds does nothing, so the listener is not told.
void QXToggleButton::setForceOnOff(bool on) {
    if (on != on_)
        setOnOff();
}

void QXToggleButton::showState() {
    if (auto* button = getChildByTag<Button>(TAG_BUTTON)) {
        button->setBright(on_);
        button->setHighlighted(on_);
    }
}
