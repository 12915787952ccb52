/*
 * Keeps a visitor's permissions and its timer, and leaves the visit itself to subclasses.
 * initVisitor must run before startWait, because it creates the timer.
 */
#include "rewards/VisitorController.h"

#include "config/Switches.h"
#include "core/GameDM.h"
#include "framework/QXTimeRecovery.h"

using namespace engine;

void VisitorController::setActionEnabled(bool enabled) {
    actionEnabled_ = enabled;
    // Also called when the permission is withdrawn, so requestAction has to check it.
    requestAction();
}

void VisitorController::setEnabled(bool enabled) {
    // Set before the action, whose request may bring the visitor at once.
    setCharaTapEnabled(enabled);
    setActionEnabled(enabled);
}

void VisitorController::initVisitor(Place place, int firstInOuting, int timerNumber) {
    place_ = place;
    // An outing with firstInOuting 2 gives voice B with pictures A.
    charaType_ = isOuting() && firstInOuting != 1 ? CharaType::B : getPictureType();
    timer_ = makeHandle<QXTimeRecovery>();
    timer_->initTimer(timerNumber);
    timer_->addTimerEventListener([this](Ref*, int) {
        // Stopped before the callback, which can then start a new wait.
        timer_->stopTimer();
        timerEventCallback();
    });
}

bool VisitorController::mayCome() const {
    if (!actionEnabled_ || isOuting())
        return actionEnabled_;
    return gdm()->isShowAttention(charaType_) &&
           (charaType_ == CharaType::B || gdm()->isShowSerifAttention(charaType_));
}

bool VisitorController::isVideoReady() {
    return VISITOR_VIDEO_READY;
}

void VisitorController::startWait(int seconds, bool checkNow) {
    timer_->saveNowTime();
    timer_->setTimer(seconds, !checkNow, checkNow);
}
