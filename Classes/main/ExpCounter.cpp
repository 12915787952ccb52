/*
 * Adds the worth of each food to the heroine's experience, caps it at the maximum of her stage,
 * and keeps the save data, the gauge and the label in step. setChara builds the gauge and reads
 * the numbers of the stage. After a change of stage, updateGauge empties the experience and reads
 * them again. A full gauge is announced by an event, at once for a normal food and after a delay
 * for a special one.
 */
#include "main/ExpCounter.h"

#include "config/Events.h"
#include "config/Layout.h"
#include "config/Switches.h"
#include "core/GameDM.h"
#include "engine/Services.h"
#include "engine/base/Log.h"
#include "engine/input/EventDispatcher.h"
#include "framework/QXUI.h"
#include "framework/QXUtil.h"
#include "main/HeroineStage.h"
#include "main/ParticleController.h"

#include <algorithm>

using namespace engine;

namespace {
constexpr Vec2 FRAME_OFFSET{-228, 472};
constexpr Vec2 EFFECT_OFFSET{-225, 432};
constexpr int Z_LABEL = 1;
constexpr int Z_FILL = 12;
constexpr LabelStyle COUNT_STYLE{.size = 20, .color = COLOR_EXP_COUNTER_TEXT};
constexpr long long GAIN_FACTOR_AFTER_ENDING = 2;
/// A little longer than the heroine takes to eat a special food.
constexpr float SPECIAL_FOOD_RESULT_DELAY = 1.5F;
}

void ExpCounter::setChara(CharaType chara) {
    chara_ = chara;
    initGauge();
    // The maximum must be known before the count is read, because getDBExp caps the stored value
    // with it.
    getDBInfo();
    updateCount();
}

void ExpCounter::initGauge() {
    Sprite* frame = QXUI::createSprite("main_ui_EXP.png", fromCenter(FRAME_OFFSET));
    addChild(frame);
    fill_ = QXUI::createSprite("main_ui_EXP_2.png", {}, anchor::BOTTOM_LEFT);
    frame->addChild(fill_, Z_FILL);
    label_ = QXUI::createLabel("", {frame->getContentSize().width / 2, H_MAIN_EXP_COUNT_TEXT}, COUNT_STYLE);
    frame->addChild(label_, Z_LABEL);
}

void ExpCounter::getDBInfo() {
    const HeroineStage stage{chara_, gdm()->getCharaStageNow(chara_)};
    // One cleared ending doubles both gains, and further endings add nothing more.
    const long long factor = gdm()->countClearedEndings(chara_) > 0 ? GAIN_FACTOR_AFTER_ENDING : 1;
    const int normalGain = gdm()->isDebugExExtra() ? MAX_EXP_DEBUG_UNIT : stage.getNumber(StageMain::NormalFoodExp);
    maximum_ = MAX_EXP_LIMITED ? MAX_EXP_LIMITED_COUNT : stage.getNumber(StageMain::MaxExp);
    // The factor is a long long, so the product is formed in the wider type before it is brought
    // back to an int.
    normalGain_ = QXUtil::saturate(factor * normalGain);
    specialGain_ = QXUtil::saturate(factor * stage.getNumber(StageMain::SpecialFoodExp));
}

void ExpCounter::getDBExp() {
    // With a maximum of 100, a stored 120 counts as 100 here, while the save data keeps its 120.
    experience_ = std::min(gdm()->getExp(chara_), maximum_);
}

void ExpCounter::addExp() {
    gain(normalGain_);
    // The value stays at the maximum, so another food given to a full gauge posts the event again.
    if (isFull())
        events().post(CUSTOM_EVENT_EXP_COUNTER_MAX);
    storeGain();
}

void ExpCounter::addExpSp() {
    gain(specialGain_);
    storeGain();
    scheduleOnce(&ExpCounter::checkAddExpSpEvolution, SPECIAL_FOOD_RESULT_DELAY);
}

void ExpCounter::gain(int amount) {
    // What exceeds the maximum is lost: 95 and a gain of 10 make 100 where the maximum is 100. The
    // sum is formed as a long long so that it cannot overflow.
    experience_ = std::min(QXUtil::saturate(static_cast<long long>(experience_) + amount), maximum_);
}

void ExpCounter::storeGain() {
    gdm()->setExp(chara_, experience_);
    showEffect();
    // updateCount reads the experience back from the save data, so it has to follow setExp.
    updateCount();
}

void ExpCounter::checkAddExpSpEvolution() {
    // Judged when the delay is over, by the experience of that moment.
    events().post(isFull() ? CUSTOM_EVENT_EXP_COUNTER_MAX : CUSTOM_EVENT_EXP_COUNTER_UP);
}

void ExpCounter::updateGauge() {
    // Emptied first, or updateCount would show the old experience against the new maximum.
    gdm()->setExp(chara_, 0);
    getDBInfo();
    updateCount();
}

void ExpCounter::updateCount() {
    getDBExp();
    setGauge();
    setCounter();
}

void ExpCounter::setGauge() {
    // A full gauge takes 1 directly, which also keeps a maximum of 0 out of the division.
    const float share = isFull() ? 1 : static_cast<float>(experience_) / static_cast<float>(maximum_);
    // Only the part between the footer and the upper margin grows. A share of 0 leaves the footer
    // alone, and a share of 1 gives the whole height less the upper margin.
    const float height = (EX_GAUGE_H_MAX - EX_GAUGE_H_FOOTER - EX_GAUGE_H_UPPER) * share + EX_GAUGE_H_FOOTER;
    // The cut starts further down the texture the emptier the gauge is, and the sprite stands on
    // its bottom left corner, so the level rises from below.
    fill_->setTextureRect({0, EX_GAUGE_H_MAX - height, fill_->getContentSize().width, height});
}

void ExpCounter::setCounter() {
    label_->setText(format("%d/%d", experience_, maximum_));
}

void ExpCounter::showEffect() {
    ParticleController::expCount(this, fromCenter(EFFECT_OFFSET));
}
