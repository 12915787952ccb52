/*
 * Passes the ticks and the end of one recovery timer on to the main layer. init creates the timer
 * and starts it, and the other init hands over the main layer, which the callbacks skip while it
 * is null.
 */
#include "main/ExpLRecoverTimer.h"

#include "config/Constants.h"
#include "config/Switches.h"
#include "engine/base/Log.h"
#include "framework/QXTimeRecovery.h"
#include "main/MainLayer.h"

using namespace engine;

bool ExpLRecoverTimer::init() {
    initTimer();
    return true;
}

void ExpLRecoverTimer::initTimer() {
    timer_ = makeHandle<QXTimeRecovery>();
    timer_->initTimer(QXTIMER_EXPL_RECOVER);
    timer_->addTimerCountListener([this](Ref*, int secondsLeft) { timerCountCallback(secondsLeft); });
    timer_->addTimerEventListener([this](Ref*, int) { timerEventCallback(); });
    startTimer();
}

void ExpLRecoverTimer::startTimer() {
    logDebug("[ExpLRecoverTimer::startTimer]");
    timer_->setTimer(DEBUG_EXPL_RECOVER ? SEC_EXP_L_RECOVERY_DEBUG : SEC_EXP_L_RECOVERY, true, false);
}

void ExpLRecoverTimer::setTimer() {
    logDebug("ExpL回復タイマースタート");
    // Saved before the start, so that the wait counts from now and not from an earlier time.
    timer_->saveNowTime();
    startTimer();
}

void ExpLRecoverTimer::stopTimer() {
    timer_->stopTimer();
}

void ExpLRecoverTimer::timerCountCallback(int secondsLeft) {
    if (mainLayer_ != nullptr)
        mainLayer_->setExpLRecoverPopMovieTime(secondsLeft);
}

void ExpLRecoverTimer::timerEventCallback() {
    if (mainLayer_ != nullptr)
        mainLayer_->setExpLRecoverPopMovieEnabled();
    // One wait gives one offer, and the timer then rests until setTimer is called.
    stopTimer();
}
