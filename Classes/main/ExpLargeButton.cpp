/*
 * Spends a special food on a tap, or posts the event that offers a refill when the stock is empty.
 * The stock lives in the save data, and a timer refills it up to MAX_FOOD_SPECIAL, with the
 * countdown plate shown while it runs. A tap that takes a portion locks the button until
 * endSpFoodAction is called. setChara builds the parts and must come before the other methods that
 * use them.
 */
#include "main/ExpLargeButton.h"

#include "config/Events.h"
#include "config/Switches.h"
#include "core/GameDM.h"
#include "engine/Services.h"
#include "engine/base/Log.h"
#include "engine/input/EventDispatcher.h"
#include "framework/QXTimeRecovery.h"
#include "framework/QXUI.h"
#include "framework/QXUtil.h"
#include "main/ParticleController.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr Vec2 BUTTON_OFFSET{-75, -392};
constexpr Vec2 STOCK_ANCHOR{0.72F, 0};
constexpr Vec2 PLATE_FROM_BUTTON{0, 72};
constexpr Vec2 COUNTDOWN_OFFSET{0, 3};
constexpr LabelStyle COUNTDOWN_STYLE{.size = 20, .color = COLOR_ESA_L_TIMER_TEXT};

constexpr float BOUNCE_PAUSE_SECONDS = 3;
constexpr unsigned BOUNCE_ROUNDS = 2;
constexpr float HOP_SECONDS = 0.6F;
constexpr float HOP_HEIGHT = 10;
constexpr Vec2 HOP_STRETCH{0.8F, 1.2F};
constexpr float SQUASH_SECONDS = 0.2F;
constexpr Vec2 SQUASH_STRETCH{1.1F, 0.7F};

// The stock is part of the file name, so there has to be a picture for each number from 0 to
// MAX_FOOD_SPECIAL.
std::string getStockPicture(int stock) {
    return format("main_ui_EXP_up_%d.png", stock);
}

// Half the time goes into the stretch and half into the return: of 0.6 seconds, 0.3 each.
Action stretchAndBack(float seconds, Vec2 stretch) {
    return act::sequence({act::stretchTo(seconds / 2, stretch.x, stretch.y), act::scaleTo(seconds / 2, 1)});
}

}

void ExpLargeButton::setChara(CharaType chara) {
    chara_ = chara;
    // The order matters. The stock picture hangs on the button, the plate is placed by the
    // button's position, and the timer's callbacks write to the label and the stock picture.
    initMenu();
    initSpFoodNum();
    initTime();
    initTimer();
}

void ExpLargeButton::initMenu() {
    const Vec2 position = fromCenter(BUTTON_OFFSET);
    button_ = chara_ == CharaType::A ? QXUI::createButtonEXPL_A(position) : QXUI::createButtonEXPL_B(position);
    button_->setOnRelease([this] { buttonTapped(); });
    addChild(button_);
}

void ExpLargeButton::initSpFoodNum() {
    stockPicture_ = QXUI::createSprite(getStockPicture(getStock()), getStockPosition(), STOCK_ANCHOR);
    button_->addChild(stockPicture_);
    // The right picture is there already, but this call also starts the bounce if there is a
    // portion to offer.
    setSpFoodNum(getStock());
}

void ExpLargeButton::initTime() {
    plate_ = QXUI::createSprite("main_ui_EXP_timer.png", button_->getPosition() + PLATE_FROM_BUTTON);
    plate_->setVisible(false);
    addChild(plate_);
    countdown_ = QXUI::createLabel("00:00:00", plate_->getContentSize().center() + COUNTDOWN_OFFSET, COUNTDOWN_STYLE);
    plate_->addChild(countdown_);
}

void ExpLargeButton::initTimer() {
    timer_ = makeHandle<QXTimeRecovery>();
    timer_->initTimer(chara_ == CharaType::B ? QXTIMER_NO_SP_FOOD_CHARA_B : QXTIMER_NO_SP_FOOD_CHARA_A);
    timer_->addTimerCountListener([this](Ref*, int secondsLeft) { setTime(secondsLeft); });
    timer_->addTimerEventListener([this](Ref*, int periods) { timerEventCallback(periods); });
    // A full stock has nothing to wait for. Its timer starts when the first portion is taken.
    if (getStock() < MAX_FOOD_SPECIAL)
        startTimer();
}

void ExpLargeButton::setMenuEnabled(bool enabled) {
    button_->setEnabled(enabled);
}

void ExpLargeButton::buttonTapped() {
    // While a portion is being eaten, a tap gives no effect and no event.
    if (locked_)
        return;
    tapEffect();
    // Locked only if a portion was taken. An empty stock leaves the button open, so that it can be
    // tapped again after a refill.
    locked_ = useSpFood();
    events().post(locked_ ? CUSTOM_EVENT_CHARA_EAT_SP_FOOD : CUSTOM_EVENT_CHECK_POP_EXPL_RECOVER_OPEN);
    // Whoever hears of the meal has stored what it gives her, so that the portion, its worth and the regrowth that it
    // starts are written together.
    if (locked_)
        gdm()->saveGameData();
}

bool ExpLargeButton::useSpFood() {
    const int stock = getStock();
    if (stock < 1)
        return false;
    gdm()->setFoodSpecial(chara_, stock - 1);
    setSpFoodNum(stock - 1);
    // A full stock had no wait running, so one begins now. Otherwise the running wait goes on:
    // with a maximum of 3, going from 3 to 2 starts the countdown, and going from 2 to 1 does not
    // restart it.
    if (stock == MAX_FOOD_SPECIAL) {
        timer_->stageNowTime();
        startTimer();
    } else {
        timer_->stageBackEventTime();
    }
    return true;
}

void ExpLargeButton::allRecover() {
    for (const CharaType chara : {CharaType::A, CharaType::B})
        gdm()->setFoodSpecial(chara, MAX_FOOD_SPECIAL);
    // Sets this heroine's stock once more, but also redraws her picture and writes the game file,
    // which covers both stocks.
    storeStock(MAX_FOOD_SPECIAL);
    stopTimer();
    tapEffect();
}

int ExpLargeButton::getStock() const {
    return gdm()->getFoodSpecial(chara_);
}

bool ExpLargeButton::storeStock(int stock) {
    gdm()->setFoodSpecial(chara_, stock);
    setSpFoodNum(stock);
    return gdm()->saveGameData();
}

void ExpLargeButton::tapEffect() {
    ParticleController::tapIcon(this, button_->getPosition());
}

void ExpLargeButton::startTimer() {
    plate_->setVisible(true);
    timer_->setTimer(RECOVERY_TIME_ESA_L_LIMITED ? RECOVERY_TIME_ESA_L_LIMITED_TIME : SEC_SP_ESA_TIME, false, true);
}

void ExpLargeButton::stopTimer() {
    plate_->setVisible(false);
    timer_->stopTimer();
}

void ExpLargeButton::setTime(int secondsLeft) {
    countdown_->setText(QXUtil::formatTime01(secondsLeft));
}

// Several periods may arrive together, and those beyond the maximum are dropped. With a maximum of
// 3 and a stock of 1, five periods add 2.
void ExpLargeButton::timerEventCallback(int periods) {
    // The periods that gave the portions are used up in the change that stores them: until the disk takes it, they
    // are given again at the next start.
    const int stock = getStock() + std::min(periods, MAX_FOOD_SPECIAL - getStock());
    // Staged before storeStock, whose save then takes it along. A stock that is now full skips
    // this, since the next portion taken from it begins a new wait.
    if (stock < MAX_FOOD_SPECIAL)
        timer_->stageBackEventTime();
    storeStock(stock);
    if (stock >= MAX_FOOD_SPECIAL)
        stopTimer();
}

void ExpLargeButton::setSpFoodNum(int stock) {
    // The old bounce must end first, or a second would run on top of it. An empty stock is left at
    // rest.
    stopSpFoodAction();
    QXUtil::replaceSprite(stockPicture_, getStockPicture(stock));
    if (stock > 0)
        startSpFoodAction();
}

// The anchor's share is used for the button too: the point at 72% of the picture's width sits at
// 72% of the button's width, on its lower edge.
Vec2 ExpLargeButton::getStockPosition() const {
    return {button_->getContentSize().width * STOCK_ANCHOR.x, 0};
}

void ExpLargeButton::startSpFoodAction() {
    const Action hop = act::together({
        act::jumpTo(HOP_SECONDS, getStockPosition(), HOP_HEIGHT, 1),
        stretchAndBack(HOP_SECONDS, HOP_STRETCH),
    });
    // One bounce lasts 1.4 seconds: a hop of 0.6, a squash of 0.2 and another hop. With two
    // bounces and the pause of 3, a round takes 5.8 seconds.
    const Action bounce = act::sequence({hop, stretchAndBack(SQUASH_SECONDS, SQUASH_STRETCH), hop});
    stockPicture_->runAction(
        act::forever(act::sequence({act::delay(BOUNCE_PAUSE_SECONDS), act::repeat(BOUNCE_ROUNDS, bounce)})));
}

void ExpLargeButton::stopSpFoodAction() {
    stockPicture_->stopAllActions();
    // The bounce may be cut off in mid-hop, stretched and off its place, so scale and position are
    // both put back.
    stockPicture_->setScale(1);
    stockPicture_->setPosition(getStockPosition());
}
