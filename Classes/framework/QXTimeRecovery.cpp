#include "framework/QXTimeRecovery.h"

#include "engine/Services.h"
#include "engine/io/KeyValueStore.h"
#include "engine/ports/Platform.h"
#include "framework/QXUtil.h"

#include <utility>

using namespace engine;

namespace {
constexpr float CHECK_INTERVAL = 1;

std::string keyOf(int timerNumber) {
    return "TimeNo" + std::to_string(timerNumber);
}
}

void QXTimeRecovery::initTimer(int timerNumber) {
    onEnter();
    timerNumber_ = timerNumber;
}

void QXTimeRecovery::setTimer(int period, bool resetCount, bool checkNow) {
    period_ = std::max(period, 1);
    startSecond_ = loadTimeDB();
    deliveredPeriods_ = 0;
    lastSecondsLeft_ = resetCount ? 0 : startSecond_;
    // Before the check, so that a listener's `stopTimer` holds.
    schedule(&QXTimeRecovery::checkTime, CHECK_INTERVAL);
    if (checkNow)
        checkTime();
}

void QXTimeRecovery::stopTimer() {
    unschedule(&QXTimeRecovery::checkTime);
}

void QXTimeRecovery::checkTime() {
    // A listener may restart the timer or let go of it, so the books are closed before any is told.
    const Handle<QXTimeRecovery> keepAlive(this);
    const long long elapsed = getElapsed();
    const int secondsLeft = getSecondsLeft(elapsed);
    const bool countChanged = std::exchange(lastSecondsLeft_, secondsLeft) != secondsLeft;
    const long long newPeriods = std::max(elapsed / period_ - deliveredPeriods_, 0LL);
    deliveredPeriods_ += newPeriods;

    if (countChanged && countListener_)
        countListener_(this, secondsLeft);
    if (newPeriods > 0 && eventListener_)
        eventListener_(this, QXUtil::saturate(newPeriods));
}

int QXTimeRecovery::getRemainSec() const {
    return getSecondsLeft(getElapsed());
}

int QXTimeRecovery::getBackEventSec() const {
    return QXUtil::toSecondPattern(startSecond_ + getElapsed() / period_ * period_);
}

int QXTimeRecovery::getNowTime() {
    return QXUtil::getNowTimeSec();
}

void QXTimeRecovery::saveTimeDB(int second) const {
    keyValueStore().setInteger(keyOf(timerNumber_), second);
}

void QXTimeRecovery::stageTimeDB(int second) const {
    keyValueStore().stageInteger(keyOf(timerNumber_), second);
}

int QXTimeRecovery::loadTimeDB() const {
    return keyValueStore().getInteger(keyOf(timerNumber_));
}

long long QXTimeRecovery::getElapsed() const {
    // A start that was never stored is the clock's first second, which lies further back than 32 bits reach.
    if (startSecond_ == 0)
        return platform().getWallClock();
    return QXUtil::getSecondsBetween(startSecond_, getNowTime());
}
