/*
 * Builds a popup as a chain of nodes, the back layer under the popup and the frame under the back
 * layer, both hidden until an entrance shows them. The entrance animates the frame and ends in the
 * `endShowPopup` hook. A close shrinks the frame, hides both, tells the one listener, and only
 * then takes the popup from its parent. The back layer has to be set before the frame, and the
 * frame before its content, since each is hung on the one before.
 */
#include "framework/QXBasePopup.h"

#include "core/AudioEngineYH.h"
#include "engine/Services.h"
#include "framework/QXUI.h"

using namespace engine;

namespace {
constexpr int TAG_BACK_LAYER = 300;
constexpr int TAG_FRAME = 301;
constexpr int Z_BACK_LAYER = 1;
constexpr int Z_FRAME = 1;
constexpr int Z_CLOSE_BUTTON = 100;

constexpr float SCALE_CLOSED = 0.1F;
constexpr float SCALE_OVERSHOOT = 1.3F;
constexpr float POP_SECONDS = 0.2F;
constexpr float DROP_SECONDS = 1.5F;

// A close button's entrance: it falls towards the frame from the viewer's eye, and bounces once.
constexpr float FALL_SCALE = 10;
constexpr Vec2 FALL_OFFSET{0, -50};
constexpr float FALL_SECONDS = 0.4F;
constexpr float BOUNCE_SCALE = 2;
constexpr Vec2 BOUNCE_OFFSET{0, FALL_OFFSET.y / 3};
constexpr float BOUNCE_SECONDS = 0.3F;
constexpr float BOUNCE_EASE_RATE = 10;
constexpr float BOUNCE_PAUSE = 0.05F;

Action moveAndScale(float seconds, Vec2 position, float scale, const Easing& easing = {}) {
    return act::together({act::moveTo(seconds, position, easing), act::scaleTo(seconds, scale, easing)});
}
}

void QXBasePopup::init(ModalType type) {
    setModalType(type);
    // The listener claims each touch by returning true, and needs no other handler, since the
    // touch is only to be kept from what lies below.
    if (type == ModalType::Modal)
        addInputListener({.began = [](const Touch&) { return true; }});
}

void QXBasePopup::initModal(const std::string& picture, ShowType type) {
    init(ModalType::Modal);
    setBackLayerColor(COLOR_POPUP_SHADE);
    setPopup(picture, false, type);
}

void QXBasePopup::setBackLayerColor(Color4B color) {
    setBackLayer(QXUI::createColorLayerFull(color));
}

void QXBasePopup::setBackLayerImage(const std::string& file) {
    // Both the position and the anchor are the bottom-left corner, so the picture covers the
    // screen from there.
    setBackLayer(QXUI::createSprite(file, {}, anchor::BOTTOM_LEFT));
}

void QXBasePopup::setBackLayer(Node* layer) {
    backLayer_ = layer;
    layer->setVisible(false);
    addChild(layer, Z_BACK_LAYER, TAG_BACK_LAYER);
}

void QXBasePopup::setPopup(const std::string& file, bool fromSpriteFrame, ShowType type) {
    setShowType(type);
    auto* frame = make<Sprite>(file, fromSpriteFrame ? PictureSource::Atlas : PictureSource::File);
    // A dropping frame starts one screen height above the centre: on a screen 960 high at y 1440,
    // to land at 480.
    frame->setPosition(fromCenter({0, type == ShowType::DropFromTop ? visibleSize().height : 0}));
    // Starts small, so that the entrance has something to grow from.
    if (type == ShowType::PopIn)
        frame->setScale(SCALE_CLOSED);
    setFrame(frame, Z_FRAME);
}

void QXBasePopup::setFrame(Sprite* frame, int z) {
    frame_ = frame;
    frame->setVisible(false);
    // As a child of the back layer the frame moves and hides with it, and `z` orders it only among
    // that layer's children.
    backLayer_->addChild(frame, z, TAG_FRAME);
}

Size QXBasePopup::frameSize() const {
    return frame_->getContentSize();
}

void QXBasePopup::addNodeToFrame(Node* node, int z, int tag) {
    frame_->addChild(node, z, tag);
}

Button* QXBasePopup::addCloseButton(int z, int tag) {
    auto* button = addToFrame(QXUI::createButtonPopClose(frame_), z, tag);
    onTap(button, [this] { startClosePopup(); });
    return button;
}

void QXBasePopup::setCloseButton(Vec2 position, const std::string& normal, const std::string& pressed) {
    auto* button = QXUI::createButtonClosePopup(position, normal, pressed);
    button->setOnRelease([this] { startClosePopup(); });
    addToFrame(button, Z_CLOSE_BUTTON, TAG_CLOSE_BUTTON);
}

Button* QXBasePopup::getCloseButton() const {
    // Finds the button of `setCloseButton`. One from `addCloseButton` is found only if it was
    // given this same tag.
    return frame_->getChildByTag<Button>(TAG_CLOSE_BUTTON);
}

void QXBasePopup::showCloseButtonAction(float delay, bool defaultTag, int tag) {
    // The button must already be in the frame under the chosen tag, as the result is used
    // unchecked.
    Node* button = frame_->getChildByTag(defaultTag ? TAG_CLOSE_BUTTON : tag);
    const Vec2 corner = QXUI::getCloseButtonPosition(frame_);
    button->setScale(FALL_SCALE);
    button->setOpacity(0);
    button->setPosition(corner + FALL_OFFSET);
    // After the delay the whole drop takes 1.1 seconds: 0.4 to fall, 0.3 out and 0.3 back, with
    // two rests of 0.05.
    button->runAction(act::sequence({
        act::delay(delay),
        act::show(),
        act::together({moveAndScale(FALL_SECONDS, corner, 1), act::fadeIn(FALL_SECONDS)}),
        act::delay(BOUNCE_PAUSE),
        moveAndScale(BOUNCE_SECONDS, corner + BOUNCE_OFFSET, BOUNCE_SCALE, ease::out(BOUNCE_EASE_RATE)),
        act::delay(BOUNCE_PAUSE),
        moveAndScale(BOUNCE_SECONDS, corner, 1),
    }));
}

void QXBasePopup::startShowPopup() {
    if (getShowType() == ShowType::PopIn)
        startShowPopCenter();
    else if (getShowType() == ShowType::DropFromTop)
        startShowPopTop();
}

void QXBasePopup::startShowPopCenter() {
    // Grows from 0.1 to 1.3 and settles at 1, in 0.4 seconds together.
    enterWith(act::sequence({act::scaleTo(POP_SECONDS, SCALE_OVERSHOOT), act::scaleTo(POP_SECONDS, 1)}));
}

void QXBasePopup::startShowPopTop() {
    enterWith(act::moveTo(DROP_SECONDS, fromCenter(), ease::bounceOut()));
}

void QXBasePopup::enterWith(const Action& entrance) {
    setShown(true);
    // The hook hangs on the frame's action, so a popup without a frame is shown but gets no
    // `endShowPopup`.
    if (frame_)
        frame_->runAction(act::sequence({entrance, act::call([this] { endShowPopup(); })}));
}

void QXBasePopup::showPopup() {
    setShown(true);
    // Undoes the small scale that `setPopup` gave a frame meant to pop in, as no entrance will do
    // it here.
    if (frame_)
        frame_->setScale(1);
}

void QXBasePopup::hidePopup() {
    setShown(false);
}

void QXBasePopup::setShown(bool shown) {
    backLayer_->setVisible(shown);
    if (frame_)
        frame_->setVisible(shown);
}

void QXBasePopup::startClosePopup() {
    if (!closeSound_.empty())
        gam()->playSEQB(closeSound_);
    // The listener and the removal wait for the 0.2 seconds of shrinking, so the popup still
    // exists when this returns.
    shrinkFrame([this] { endClosePopupPre(); });
}

void QXBasePopup::shrinkFrame(std::function<void()> then) {
    if (frame_)
        frame_->runAction(act::sequence({act::scaleTo(POP_SECONDS, SCALE_CLOSED), act::call(std::move(then))}));
}

void QXBasePopup::endClosePopupPre() {
    hideAndTellListener();
    // Goes through the virtual method, so a subclass can put another ending in place of the
    // removal. `closePopup` removes the popup directly and passes that override by.
    endClosePopup();
}

void QXBasePopup::closePopup() {
    hideAndTellListener();
    removeFromParent();
}

void QXBasePopup::hideAndTellListener() {
    // Hidden first, so whatever the listener opens or changes is not covered by this popup.
    hidePopup();
    if (closeListener_)
        closeListener_(this);
}

void QXBasePopup::endClosePopup() {
    removeFromParent();
}
