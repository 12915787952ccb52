/*
 * Draws one pickup as a looping sprite and moves it between the states Shown, Flying and Hidden.
 * setChara has to run first, since the other methods work on the sprite, the animation and the
 * base name it prepares. delAction starts a flight whose last step is setCharaVisible(false), and
 * that method alone both puts the sprite back to rest and posts EVENT_EAT_ESA. A flight is
 * therefore counted the same way whether it ran to its end or was cut short.
 */
#include "outing/SubChara.h"

#include "config/Constants.h"
#include "config/Events.h"
#include "config/Layout.h"
#include "core/AudioEngineYH.h"
#include "core/ParamLoader.h"
#include "engine/Services.h"
#include "engine/input/EventDispatcher.h"
#include "framework/QXFrameAnimation.h"
#include "framework/QXUI.h"
#include "framework/QXUtil.h"
#include "main/ParticleController.h"

using namespace engine;

namespace {
constexpr int TAG_SPRITE = 10;
constexpr int Z_SPRITE = 10;
constexpr float FRAME_SECONDS = 0.5F;
constexpr int ALTERNATIVE_ACTION = 2;

constexpr float SWELL_SECONDS = 0.1F;
constexpr float SWOLLEN_SCALE = SCALE_SUB_CHARA * 1.3F;
constexpr float VANISHED_SCALE = SCALE_SUB_CHARA * 0.01F;
/// The shrinking outlasts the move by this much.
constexpr float FADE_AWAY_SECONDS = 0.1F;

constexpr Vec2 COUNTER_FROM_CENTER{-208, -418};
constexpr float FLIGHT_SECONDS = 0.3F;

constexpr float ALTERNATIVE_X_FROM_CENTER = 130;
constexpr float ALTERNATIVE_Y = 150;
constexpr float ALTERNATIVE_PAUSE_SECONDS = 0.1F;
constexpr float ALTERNATIVE_FLIGHT_SECONDS = 0.2F;

std::string pictureOf(const std::string& baseName, int number) {
    return QXUtil::pictureFile(baseName + std::to_string(number));
}

Action flyTo(Vec2 target, float seconds) {
    return act::together({act::moveTo(seconds, target), act::scaleTo(seconds + FADE_AWAY_SECONDS, VANISHED_SCALE)});
}
}

void SubChara::setChara(int stage, Vec2 home, SubLayerType type) {
    home_ = home;
    baseName_ = getFileName(stage, type);
    // Kept as a member because the same loop is started at each showing and has to be stopped by
    // itself in delAction2.
    animation_ = QXFrameAnimation::createWithForever(QXFrameAnimation::numberedPictures(baseName_, ANIME_NUM_OUT_ESA),
                                                     FRAME_SECONDS);
    sprite_ = QXUI::createSprite(pictureOf(baseName_, 1), home_);
    addChild(sprite_, Z_SPRITE, TAG_SPRITE);
    setCharaVisible(false);
}

std::string SubChara::getFileName(int stage, SubLayerType type) {
    return ParamLoader::getStageOut(type == SubLayerType::Outing ? StageOut::Pickup : StageOut::BonusPickup, stage);
}

void SubChara::setCharaVisible(bool visible) {
    // Read before state_ is overwritten, as it decides whether a flight is being ended and has to
    // be counted.
    const bool wasFlying = state_ == State::Flying;
    state_ = visible ? State::Shown : State::Hidden;
    sprite_->stopAllActions();
    sprite_->setVisible(visible);
    // A flight leaves the sprite elsewhere, almost shrunk to nothing and perhaps with another
    // picture, so place, scale and picture are all restored.
    sprite_->setPosition(home_);
    sprite_->setScale(SCALE_SUB_CHARA);
    QXUtil::replaceSprite(sprite_, pictureOf(baseName_, 1));
    if (visible)
        sprite_->runAction(animation_);
    // Posted last, so that a listener finds the pickup already settled in its new state.
    if (wasFlying)
        events().post(EVENT_EAT_ESA);
}

Rect SubChara::getCharaRect() const {
    return QXUtil::getRectWithSprite(sprite_);
}

void SubChara::delAction(Vec2 point) {
    tapEffect(point);
    gam()->seOutEsa();
    state_ = State::Flying;
    // Both flights take 0.5 seconds: 0.1 of swelling and 0.4 of shrinking, or 0.1 of swelling, 0.1
    // of pause and 0.3 of shrinking. An action type other than 2 takes the first.
    sprite_->runAction(act::sequence({act::scaleTo(SWELL_SECONDS, SWOLLEN_SCALE),
                                      actionType_ == ALTERNATIVE_ACTION ? delAction2() : delAction1(),
                                      act::call([this] { setCharaVisible(false); })}));
}

void SubChara::tapEffect(Vec2 point) {
    ParticleController::tapIcon(this, point);
}

Action SubChara::delAction1() const {
    return flyTo(fromCenter(COUNTER_FROM_CENTER), FLIGHT_SECONDS);
}

Action SubChara::delAction2() {
    const auto showTakenPicture = [this] {
        // The loop would otherwise put one of its own pictures over the taken one at its next
        // frame.
        sprite_->stopAction(animation_);
        QXUtil::replaceSprite(sprite_, pictureOf(baseName_, ANIME_NUM_OUT_ESA + 1));
    };
    // Only x is measured from the centre; y is a fixed height in the layer.
    const Vec2 target{fromCenter().x + ALTERNATIVE_X_FROM_CENTER, ALTERNATIVE_Y};
    return act::sequence({act::call(showTakenPicture), act::delay(ALTERNATIVE_PAUSE_SECONDS),
                          flyTo(target, ALTERNATIVE_FLIGHT_SECONDS)});
}
