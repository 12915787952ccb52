/*
 * Runs a heroine drawn with a single sprite, by swapping its picture or running frame animations
 * on it. Idling is a chain: each step ends by calling randomAction, which picks the next one.
 * Eating and walking to the centre break that chain first. Because bites are timed by the
 * scheduler and idle steps by actions, stopping her means clearing both.
 */
#include "main/MainChara.h"

#include "config/Events.h"
#include "config/Layout.h"
#include "config/Switches.h"
#include "engine/Services.h"
#include "engine/input/EventDispatcher.h"
#include "framework/QXFrameAnimation.h"
#include "framework/QXRandom.h"
#include "framework/QXUI.h"
#include "framework/QXUtil.h"
#include "main/Stroll.h"

using namespace engine;

namespace {

// With EatingPicture, which goes on from 3, these number one set of pictures, so the values must
// not overlap.
enum Picture { PICTURE_STANDING = 1, PICTURE_STEPPING };

/// How often, and for how many seconds, she pauses.
struct Pausing {
    float chance;
    int minSeconds;
    int maxSeconds;
};
constexpr Pausing WALKER_PAUSING{0.14F, 1, 4};
constexpr Pausing STANDER_PAUSING{0.3F, 3, 6};
constexpr int MIN_ANIME_SECONDS = 3;
constexpr int MAX_ANIME_SECONDS = 5;

constexpr float BITE_DELAY = 0.01F;
constexpr float BITE_SECONDS = 0.5F;

constexpr float FLASH_SECONDS = 2;
constexpr int FLASH_BLINKS = 3;
constexpr float FLASH_EASE_RATE = 2;

const Pausing& getPausing(bool walker) {
    return walker ? WALKER_PAUSING : STANDER_PAUSING;
}

}

// The stage has to be set first, since the picture names are built from it.
void MainChara::init(CharaType chara, int stage) {
    initHeroine(chara, stage);
    body_ = QXUI::createSprite(getPicture(PICTURE_STANDING), getCenterPoint(), anchor::BOTTOM);
    setBody(body_);
    replaceChara();
}

void MainChara::evolusion(int stage) {
    setStage(stage);
    replaceChara();
}

void MainChara::replaceChara() {
    walkAnime_ = QXFrameAnimation::createWithForever({getPicture(PICTURE_STANDING), getPicture(PICTURE_STEPPING)},
                                                     Stroll::SECONDS_PER_STEP);
    specialFoodAnime_ = QXFrameAnimation::createWithForever(
        {getPicture(PICTURE_SPECIAL_FOOD_1), getPicture(PICTURE_SPECIAL_FOOD_2)}, SPECIAL_FOOD_FRAME_SECONDS);
    showPicture(PICTURE_STANDING);
}

std::string MainChara::getPicture(int number) const {
    return getStage().getNumberedPicture(StageMain::Walker, number);
}

void MainChara::showPicture(int number) {
    QXUtil::replaceSprite(body_, getPicture(number));
}

void MainChara::showStanding() {
    body_->stopAllActions();
    showPicture(PICTURE_STANDING);
}

void MainChara::randomAction() {
    // Drops a start still pending from swallowBite, which would otherwise cut the new step short.
    unschedule(&MainChara::randomAction);
    // The walking animation never ends by itself. Without this, each step would add another loop
    // to the sprite.
    showStanding();
    setEnableChildAll();
    // A walker pauses at about one step in seven (0.14), a stander at three in ten.
    if (grd()->randomBernoulliAtOnce(getPausing(isWalker()).chance))
        delay();
    else if (isWalker())
        walk();
    else
        randomAnimeOnly();
}

void MainChara::walk() {
    body_->runAction(walkAnime_);
    runThenGoOn(Stroll::setOff(*body_, getCenterPoint()));
}

void MainChara::delay() {
    const Pausing& pausing = getPausing(isWalker());
    runThenGoOn(act::sequence({
        Stroll::randomPause(pausing.minSeconds, pausing.maxSeconds),
        act::call([this] { setDisableChildAll(); }),
    }));
}

void MainChara::randomAnimeOnly() {
    body_->runAction(walkAnime_);
    runThenGoOn(Stroll::randomPause(MIN_ANIME_SECONDS, MAX_ANIME_SECONDS));
}

void MainChara::runThenGoOn(const Action& step) {
    body_->runAction(act::sequence({step, act::call([this] { randomAction(); })}));
}

void MainChara::stopIdling() {
    setDisableChildAll();
    unschedule(&MainChara::randomAction);
    body_->stopAllActions();
}

// The bite steps are scheduled, so stopping the sprite's actions does not reach them.
void MainChara::stopAction() {
    stopIdling();
    unschedule(&MainChara::takeBite);
    unschedule(&MainChara::swallowBite);
}

void MainChara::eatAction1() {
    stopAction();
    showStanding();
    playNormalFoodSound();
    scheduleOnce(&MainChara::takeBite, BITE_DELAY);
}

void MainChara::takeBite() {
    showPicture(PICTURE_NORMAL_FOOD);
    goToFood(MAIN_CHARA_ESA_S_FIX_ENABLED, H_MAIN_CHARA_ESA_S_FIX);
    scheduleOnce(&MainChara::swallowBite, BITE_SECONDS);
}

void MainChara::swallowBite() {
    showPicture(PICTURE_STANDING);
    scheduleOnce(&MainChara::randomAction, BITE_SECONDS);
}

void MainChara::spEatAction() {
    if (!beginSpecialFood())
        return;
    stopIdling();
    goToFood(MAIN_CHARA_ESA_L_FIX_ENABLED, H_MAIN_CHARA_ESA_L_FIX);
    showPicture(PICTURE_SPECIAL_FOOD_1);
    body_->runAction(specialFoodAnime_);
    // Two rounds of two pictures at 0.3 seconds each make 1.2 seconds.
    scheduleOnce(&MainChara::finishSpecialFood, SPECIAL_FOOD_ROUNDS * 2 * SPECIAL_FOOD_FRAME_SECONDS);
}

void MainChara::finishSpecialFood() {
    showStanding();
    endSpecialFood();
}

// Only a walker may have strayed from the middle, so only she is moved, and at once rather than by
// walking.
void MainChara::goToFood(bool fixed, float height) {
    if (fixed && isWalker())
        body_->setPosition(fromCenter({0, height}));
}

void MainChara::moveCenter() {
    stopAction();
    setEnableAttention(false);
    showStanding();
    body_->runAction(announcingArrival(act::moveTo(MOVE_CENTER_SECONDS, getCenterPoint())));
}

void MainChara::startFlash() {
    body_->runAction(act::sequence({
        act::blink(FLASH_SECONDS, FLASH_BLINKS, ease::in(FLASH_EASE_RATE)),
        act::show(),
        act::call([] { events().post(CUSTOM_EVENT_EVO_REPLACE_CHARA); }),
    }));
}

void MainChara::setSerif() {
    speakOneOf(readLines(), [] {});
}
