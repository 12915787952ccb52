/*
 * Shows one sprite and, for a loop, keeps the action that alternates its pictures. `loop_` stays
 * empty for a still picture, and starting, stopping and flipping test it before they touch the
 * sprite. `setCharaScale` makes no such test, so a picture must be shown before it is called.
 */
#include "story/PictureChara.h"

#include "framework/QXFrameAnimation.h"
#include "framework/QXUI.h"

using namespace engine;

namespace {

constexpr int LOOP_PICTURES = 2;
constexpr float SECONDS_PER_PICTURE = 0.3F;

}

void PictureChara::showStill(const std::string& picture, Vec2 position) {
    sprite_ = QXUI::createSprite(picture, position, anchor::BOTTOM);
    addChild(sprite_);
}

void PictureChara::showLoop(const std::string& baseName, Vec2 position) {
    const QXFrameAnimation::Pictures pictures = QXFrameAnimation::numberedPictures(baseName, LOOP_PICTURES);
    showStill(pictures.front(), position);
    loop_ = QXFrameAnimation::createWithForever(pictures, SECONDS_PER_PICTURE);
    startAction();
}

void PictureChara::setCharaScale(float scale) {
    sprite_->setScale(scale);
}

void PictureChara::startAction() {
    if (!loop_)
        return;
    // Without this, a second start would run the loop twice at once on the same sprite.
    sprite_->stopAction(*loop_);
    sprite_->runAction(*loop_);
}

void PictureChara::stopAction() {
    if (loop_)
        sprite_->stopAllActions();
}

void PictureChara::setCharaFlippedX(bool flipped) {
    if (loop_)
        sprite_->setFlippedX(flipped);
}
