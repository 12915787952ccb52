/*
 * Counts down from SEC_BONUS_TIME once a second, shows the value as two digit pictures and posts
 * an event at the end. init only builds the display and sets the start value; the count stands
 * still until startTimer is called.
 */
#include "outing/BonusCounter.h"

#include "config/Constants.h"
#include "config/Events.h"
#include "config/Layout.h"
#include "engine/Services.h"
#include "engine/input/EventDispatcher.h"
#include "framework/QXUI.h"
#include "framework/QXUtil.h"

using namespace engine;

namespace {
constexpr int TAG_FRAME = 0;
constexpr int TAG_TENS = 1;
constexpr int TAG_ONES = 2;
constexpr int Z_FRAME = 1;
constexpr int Z_DIGITS = 10;
constexpr Vec2 FRAME_FROM_CENTER{-170, H_BONUS_COUNTER_FRAME};
constexpr Vec2 TENS_POSITION{W_BONUS_COUNTER_BTN_TEXT, 32};
constexpr Vec2 ONES_POSITION = TENS_POSITION + Vec2{29, 0};
constexpr float TICK_SECONDS = 1;
}

bool BonusCounter::init() {
    // The frame comes first, because the start count is drawn on the digits it creates.
    initFrame();
    initCounter();
    return true;
}

void BonusCounter::initFrame() {
    Sprite* frame = QXUI::createSprite("bonus_count_frame.png", fromCenter(FRAME_FROM_CENTER));
    addChild(frame, Z_FRAME, TAG_FRAME);
    tens_ = QXUI::createSprite(QXUtil::counterDigitPicture(0), TENS_POSITION);
    ones_ = QXUI::createSprite(QXUtil::counterDigitPicture(0), ONES_POSITION);
    frame->addChild(tens_, Z_DIGITS, TAG_TENS);
    frame->addChild(ones_, Z_DIGITS, TAG_ONES);
}

void BonusCounter::initCounter() {
    count_ = SEC_BONUS_TIME;
    showCount();
}

void BonusCounter::startTimer() {
    schedule(&BonusCounter::setCount, TICK_SECONDS);
}

void BonusCounter::setCount() {
    --count_;
    // Drawn before the check, so that the final zero is shown as well. From a start of 3, the
    // event comes on the third tick.
    showCount();
    if (count_ <= 0)
        stopTimer();
}

void BonusCounter::showCount() {
    QXUtil::showCounterDigits(tens_, ones_, count_);
}

void BonusCounter::stopTimer() {
    // Without this the ticks would go on below zero and post the event again each second.
    unschedule(&BonusCounter::setCount);
    events().post(EVENT_END_BOUNUS_STAGE);
}
