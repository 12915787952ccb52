/*
 * Shows one of three pictures and calls the handler when a touch ends on the button it began on.
 * `held_` says that the button has taken the touch, `pressed_` that the finger is over it now.
 * Changes of state end in `showState`, which picks the picture from the flags afresh.
 */
#include "engine/widgets/Button.h"

#include "engine/Services.h"
#include "engine/text/Label.h"

namespace engine {

namespace {

// Null stands for a picture that was not named, and `showState` then falls back to the normal one.
Handle<SpriteFrame> loadIfNamed(const std::string& picture, PictureSource source) {
    return picture.empty() ? nullptr : spriteFrames().load(picture, source);
}

}

Button::Button(const ButtonPictures& pictures)
    : normal_(loadIfNamed(pictures.normal, pictures.source)),
      pressedFrame_(loadIfNamed(pictures.pressed, pictures.source)),
      disabledFrame_(loadIfNamed(pictures.disabled, pictures.source)) {
    setOpacityCascades(true);
    showState();
    // A finger that slides off lifts the button but keeps the touch, so sliding back presses it
    // again.
    addInputListener({
        .began = [this](const Touch& touch) { return beginTouch(touch); },
        .moved = [this](const Touch& touch) { setPressed(held_ && accepts(touch)); },
        .ended = [this](const Touch& touch) { finishTouch(touch); },
        .cancelled = [this](const Touch&) { letGo(); },
    });
}

// Disabling drops the touch in hand. Even if the button is enabled again before the finger lifts,
// that touch does not fire.
void Button::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled)
        letGo();
    showState();
}

void Button::setBright(bool bright) {
    bright_ = bright;
    showState();
}

void Button::setHighlighted(bool highlighted) {
    highlighted_ = highlighted;
    showState();
}

void Button::setTitle(const std::string& text, const Font& font, Color3B color) {
    if (title_ != nullptr)
        title_->removeFromParent();
    title_ = make<Label>(text, font);
    title_->setColor(color);
    title_->setAlignment(TextHAlignment::Center, TextVAlignment::Center);
    title_->setPosition(getContentSize().center());
    addChild(title_);
}

bool Button::accepts(const Touch& touch) const {
    return enabled_ && isShowing() && containsScenePoint(touch.location);
}

bool Button::beginTouch(const Touch& touch) {
    held_ = accepts(touch);
    setPressed(held_);
    return held_;
}

void Button::finishTouch(const Touch& touch) {
    // Worked out before `letGo` clears `held_`. The button is already up when the handler runs, so
    // the handler finds it at rest.
    const bool fires = held_ && accepts(touch);
    letGo();
    // A copy, since the handler may replace itself.
    if (const std::function<void()> handler = onRelease_; fires && handler)
        handler();
}

void Button::letGo() {
    held_ = false;
    setPressed(false);
}

void Button::setPressed(bool pressed) {
    pressed_ = pressed;
    setDrawZoom(pressed ? 1 + pressZoom_ : 1);
    showState();
}

// Disabled or dim wins over pressed and highlighted: a dim button under a finger still shows its
// disabled picture.
void Button::showState() {
    if (!enabled_ || !bright_)
        setFrame(disabledFrame_ ? disabledFrame_ : normal_);
    else
        setFrame((pressed_ || highlighted_) && pressedFrame_ ? pressedFrame_ : normal_);
}

}
