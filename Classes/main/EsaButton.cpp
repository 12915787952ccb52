/*
 * Spends normal food from the save data each time the held button fires, and shows how much is
 * left. A spent food updates the label, throws a picture upwards and posts the event that makes
 * the heroine eat. init builds the button and the label, and setChara adds the food picture,
 * without which nothing can be thrown. The touches come from the owner through touchBegan and
 * touchEnd.
 */
#include "main/EsaButton.h"

#include "config/Events.h"
#include "config/Layout.h"
#include "core/GameDM.h"
#include "core/ParamLoader.h"
#include "engine/Services.h"
#include "engine/input/EventDispatcher.h"
#include "framework/QXRenshaButton.h"
#include "framework/QXUI.h"
#include "main/ParticleController.h"
#include "rewards/Vrkmanager.h"

using namespace engine;

namespace {
constexpr Vec2 BUTTON_OFFSET{-230, -392};
constexpr Vec2 COUNT_OFFSET{-197, H_MAIN_ESA_COUNT_TEXT};
constexpr LabelStyle COUNT_STYLE{.size = 26, .color = COLOR_MAIN_ESA_COUNTER_TEXT, .anchor = anchor::RIGHT};
constexpr int Z_COUNT = 1;
constexpr int Z_FOOD = 10;
constexpr float FOOD_SCALE = SCALE_SUB_CHARA * 0.8F;
constexpr Vec2 THROW_RISE{0, 200};
constexpr float THROW_SECONDS = 0.2F;
}

bool EsaButton::init() {
    initEsaButton();
    initFoodCount();
    return true;
}

void EsaButton::setChara(CharaType chara) {
    chara_ = chara;
    // initFood adds a picture without removing an earlier one, so a later change of food goes
    // through replaceFood.
    initFood();
}

void EsaButton::initEsaButton() {
    button_ = QXRenshaButton::create();
    button_->setParam("main_ui_EXP_small.png", fromCenter(BUTTON_OFFSET));
    button_->addTouchEventListener([this](Ref*) { deleteFoodCount(); });
    addChild(button_);
}

void EsaButton::initFoodCount() {
    countLabel_ = QXUI::createLabel("", fromCenter(COUNT_OFFSET), COUNT_STYLE);
    addChild(countLabel_, Z_COUNT);
    showCount();
}

void EsaButton::initFood() {
    // The stage comes from the save data, so a new stage must be stored there before replaceFood
    // is called.
    const std::string name = ParamLoader::getStageOut(StageOut::Pickup, gdm()->getCharaStageNow(chara_));
    food_ = QXUI::createSprite(name + "1.png", fromCenter(BUTTON_OFFSET));
    food_->setScale(FOOD_SCALE);
    food_->setVisible(false);
    addChild(food_, Z_FOOD);
}

void EsaButton::replaceFood() {
    food_->removeFromParent();
    // The old picture may leave in mid-throw, before the call that clears this flag. Left set, it
    // would keep the new picture from being thrown.
    throwing_ = false;
    initFood();
}

bool EsaButton::touchBegan(Vec2 point) {
    if (!button_->touchBegan(point))
        return false;
    ParticleController::tapIcon(this, point);
    return true;
}

void EsaButton::touchEnd() {
    button_->touchEnd();
}

void EsaButton::setEnabled(bool enabled) {
    button_->setEnabled(enabled);
}

void EsaButton::stopRensha() {
    button_->forceStop();
}

void EsaButton::deleteFoodCount() {
    // With nothing left, a fire has no effect at all: no throw and no event.
    if (getDBCount() < 1)
        return;
    deleteDBCount(1);
    // The label reads the count back from the save data, so the new count has to be stored first.
    // From 1 left it now shows 0.
    showCount();
    throwFoodAction();
    Vrkmanager::getInstance()->OnTouchState();
    events().post(CUSTOM_EVENT_CHARA_EAT_NORMAL_FOOD);
}

void EsaButton::showCount() {
    countLabel_->setText(std::to_string(getDBCount()));
}

int EsaButton::getDBCount() {
    return gdm()->getFoodNormal();
}

void EsaButton::deleteDBCount(int count) {
    // Does not guard against going below zero. deleteFoodCount has made sure that there is one to
    // take.
    gdm()->setFoodNormal(getDBCount() - count);
}

// One food flies at a time, so a hold throws on every second fire.
void EsaButton::throwFoodAction() {
    // A fire during the flight has still spent its food and still posts its event. Only the
    // picture is left out.
    if (throwing_)
        return;
    throwing_ = true;
    const Vec2 start = fromCenter(BUTTON_OFFSET);
    food_->setPosition(start);
    food_->setVisible(true);
    food_->runAction(act::sequence(
        {act::moveTo(THROW_SECONDS, start + THROW_RISE), act::hide(), act::call([this] { throwFinished(); })}));
}

void EsaButton::throwFinished() {
    throwing_ = false;
}
