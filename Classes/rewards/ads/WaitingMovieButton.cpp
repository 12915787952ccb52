/*
 * Runs the cycle of a button that is locked after a video and freed when its timer ends.
 * `movieStarted` locks it, stores that and starts the timer; `timerEventCallback` stops the timer
 * and stores the button as free. A subclass has to call `initButton` before anything that changes
 * the button's state, since the button is looked up among the children.
 */
#include "rewards/ads/WaitingMovieButton.h"

#include "core/GameDM.h"
#include "framework/QXTimeRecovery.h"
#include "framework/QXUI.h"

using namespace engine;

namespace {
constexpr int TAG_BUTTON = 20;
constexpr int TAG_LABEL = 30;
constexpr int Z_LABEL = 1;
}

WaitingMovieButton::WaitingMovieButton(const save::Key& availability, int timerNumber, int waitSeconds)
    : availability_(availability), waitSeconds_(waitSeconds), timer_(makeHandle<QXTimeRecovery>()) {
    timer_->initTimer(timerNumber);
    timer_->addTimerCountListener([this](Ref*, int secondsLeft) { timerCountCallback(secondsLeft); });
    timer_->addTimerEventListener([this](Ref*, int) { timerEventCallback(); });
}

void WaitingMovieButton::initButton(Button* button, int z, Label* label) {
    addChild(button, z, TAG_BUTTON);
    addChild(label, Z_LABEL, TAG_LABEL);
    setMovieButtonEnabled(isStoredAsAvailable());
    // The stored state says that a wait is still open. It is taken up without saving a new time,
    // as only `movieStarted` begins one.
    if (!available_)
        startTimer();
}

// Stored changes pass through here too, so an override sees them all, and has to call this version
// to keep `available_` right.
void WaitingMovieButton::setMovieButtonEnabled(bool available) {
    available_ = available;
    QXUI::buttonSetEnable(getButton(), available);
}

void WaitingMovieButton::movieStarted() {
    storeAvailability(false);
    timer_->saveNowTime();
    startTimer();
}

void WaitingMovieButton::startTimer() {
    timer_->setTimer(waitSeconds_, false, true);
}

void WaitingMovieButton::stopTimer() {
    timer_->stopTimer();
}

Button* WaitingMovieButton::getButton() const {
    return getChildByTag<Button>(TAG_BUTTON);
}

Label* WaitingMovieButton::getLabel() const {
    return getChildByTag<Label>(TAG_LABEL);
}

bool WaitingMovieButton::isStoredAsAvailable() const {
    return gdm()->get(availability_) > 0;
}

void WaitingMovieButton::timerEventCallback() {
    stopTimer();
    storeAvailability(true);
}

void WaitingMovieButton::storeAvailability(bool available) {
    setMovieButtonEnabled(available);
    gdm()->set(availability_, available);
    // Saved at once, so that a restart finds the same state.
    gdm()->saveGameData();
}
