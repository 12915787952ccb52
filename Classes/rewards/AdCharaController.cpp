/*
 * Decides when the ad character shows himself and how long he stays away. When a wait ends with a
 * video ready, he goes from Waiting to Showing, or to Due if he may not come yet, and
 * requestAction tries again from there. Each show, finished or cancelled, leads back to Waiting
 * with the short wait; setTimerLong sets the longer one.
 */
#include "rewards/AdCharaController.h"

#include "config/Constants.h"
#include "config/Events.h"
#include "config/Switches.h"
#include "core/AudioEngineYH.h"
#include "core/GameDM.h"
#include "engine/Services.h"
#include "engine/input/EventDispatcher.h"
#include "framework/QXTimeRecovery.h"
#include "rewards/AdChara.h"

using namespace engine;

namespace {
constexpr int TAG_CHARA = 0;
constexpr int Z_CHARA = 10;
constexpr int FIGURE = 1;
constexpr int DEBUG_LONG_WAIT = 90;
constexpr int DEBUG_SHORT_WAIT = 60;
}

void AdCharaController::init(AdCharaType type) {
    initVisitor(type, FIRST_AD_CHARA_IN_OUT,
                type == AdCharaType::Outing ? QXTIMER_NO_ADCHARA_OUT : QXTIMER_NO_ADCHARA_MAIN);
    chara_ = AdChara::create();
    chara_->init(getPictureType(), FIGURE, isOuting());
    chara_->addEndShowCharaEventListener([this](Ref*) { charaStopEvent(); });
    addChild(chara_, Z_CHARA, TAG_CHARA);
}

bool AdCharaController::touchBegan(Vec2 point) {
    return isTapEnabled() && state_ == State::Showing && chara_->isTapAdChara(point);
}

void AdCharaController::requestAction() {
    if (!isActionEnabled() || state_ != State::Due)
        return;
    // The callback is run by hand next, so the timer must not deliver it as well.
    timer().stopTimer();
    timerEventCallback();
}

void AdCharaController::cancelShowChara() {
    // Nothing is on show, and going on would replace the running wait, perhaps a long one, with a
    // short one.
    if (state_ == State::Waiting)
        return;
    chara_->cancelCharaAction();
    // A cancelled show does not call the end listener, so the return to Waiting is made here.
    charaStopEvent();
}

void AdCharaController::setTimerLong() {
    recordWait(true);
    const int seconds = isOuting() ? SEC_SHOW_ADCHARA_OUT : SEC_SHOW_ADCHARA_MAIN;
    startWait(DEBUG_AD_CHARA_TIME ? DEBUG_LONG_WAIT : seconds);
}

void AdCharaController::setTimerShort() {
    recordWait(false);
    const int seconds = isOuting() ? SEC_RESHOW_ADCHARA_OUT : SEC_RESHOW_ADCHARA_MAIN;
    startWait(DEBUG_AD_CHARA_TIME ? DEBUG_SHORT_WAIT : seconds);
}

void AdCharaController::checkShowPopup() {
    if (!isActionEnabled())
        return;
    if (getCharaType() == CharaType::B)
        gam()->seAdCharaB();
    else
        gam()->seAdCharaA();
    // Takes him off the screen and sets the short wait before the offer is announced. A video
    // watched to its end replaces that wait with the long one.
    cancelShowChara();
    events().post(isOuting() ? CUSTOM_EVENT_SHOW_MOVIEADPOP_FROM_ADCHARA_SUB
                             : CUSTOM_EVENT_SHOW_MOVIEADPOP_FROM_ADCHARA_MAIN);
}

void AdCharaController::timerEventCallback() {
    if (!isVideoReady()) {
        // Only postpones the check: neither the state nor the recorded kind of wait changes.
        startWait(SEC_RELOAD_ADCHARA);
    } else if (state_ != State::Showing) {
        state_ = mayCome() ? State::Showing : State::Due;
        if (state_ == State::Showing)
            chara_->startShowChara();
    }
}

void AdCharaController::charaStopEvent() {
    state_ = State::Waiting;
    setTimerShort();
}

void AdCharaController::recordWait(bool isLong) const {
    // The outing and the main screen keep separate flags, so a wait on one does not overwrite the
    // other's.
    if (isOuting())
        gdm()->setAdCharaTimerLongFlgOut(isLong);
    else
        gdm()->setAdCharaTimerLongFlgMain(isLong);
}
