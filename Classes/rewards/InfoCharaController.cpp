/*
 * Runs the visits as a state machine: Waiting, Due, WalkingIn, Standing, WalkingOut and back to
 * Waiting, with PopupOpen when an offer is shown. One timer measures both the wait between visits
 * and the time he stands, so its event means something else in each state. The end of each walk
 * starts the timer again. Taps, answers and cancellations end a visit through walkOut. Each look
 * has its own character, and currentIndex_ names the one in use until the next visit.
 */
#include "rewards/InfoCharaController.h"

#include "config/Constants.h"
#include "config/Events.h"
#include "config/Switches.h"
#include "core/AudioEngineYH.h"
#include "core/GameDM.h"
#include "engine/Services.h"
#include "engine/input/EventDispatcher.h"
#include "framework/QXRandom.h"
#include "framework/QXTimeRecovery.h"
#include "main/ParticleController.h"
#include "rewards/InfoChara.h"
#include "rewards/Vrkmanager.h"

using namespace engine;

namespace {
constexpr int TAG_CHARA = 0;
constexpr int Z_CHARA = 10;
constexpr int STANDING_SECONDS = 120;
}

void InfoCharaController::init(InfoType type) {
    initVisitor(type, FIRST_INFO_CHARA_IN_OUT, type == InfoType::Outing ? QXTIMER_NO_INFO_OUT : QXTIMER_NO_INFO_MAIN);
    initCharas();
    timer().addTimerCountListener([this](Ref*, int secondsLeft) { timerCountCallback(secondsLeft); });
    if (Vrkmanager::getInstance()->isMainScene)
        startWait(Vrkmanager::getInstance()->GetInfoCharaCD(), true);
}

bool InfoCharaController::touchBegan(Vec2 point) {
    if (!isTapEnabled() || state_ != State::Standing || !currentChara().isTapInfoChara(point))
        return false;
    ParticleController::tapIcon(this, point);
    Vrkmanager::getInstance()->CreatADVideoLayerForChara();
    Vrkmanager::getInstance()->SetInfoCharaCD();
    // The standing timer is not stopped here. If it fires during the walk out, timerEventCallback
    // has no branch for that state and does nothing.
    walkOut();
    return true;
}

void InfoCharaController::requestAction() {
    // He stays Due when mayCome() has refused him at the timer event, and this gives him another
    // chance without a new wait.
    if (state_ == State::Due && isVideoReady())
        checkStartMoveAction();
}

void InfoCharaController::cancelShowChara() {
    // This way out also records the short wait. An open popup is left alone.
    if (state_ == State::WalkingIn || state_ == State::Standing)
        closePopupAnnounce();
}

void InfoCharaController::checkShowPopup() {
    if (!isActionEnabled())
        return;
    if (getCharaType() == CharaType::B)
        gam()->seInfoCharaB();
    else
        gam()->seInfoCharaA();
    state_ = State::PopupOpen;
    // The order must match POPUP_LOOK and POPUP_TYPE. Looks count from 1 outside this class, so
    // index 2 is sent as 3.
    events().post(gdm()->isInfoTypeMovie() ? CUSTOM_EVENT_POP_INFO_MOVIE_OPEN : CUSTOM_EVENT_POP_INFO_SNS_OPEN,
                  ValueVector{currentIndex_ + 1, static_cast<int>(getCharaType())});
}

int InfoCharaController::getIndexOfDraw(float draw) {
    float sum = 0;
    for (std::size_t index = 0; index < ADDS_INFO_CHARA_NUM.size(); ++index) {
        sum += ADDS_INFO_CHARA_NUM[index];
        if (sum >= draw)
            return static_cast<int>(index);
    }
    return 0;
}

int InfoCharaController::getRandomIndex() {
    return getIndexOfDraw(grd()->randomFloatAtOnce(0, 1));
}

void InfoCharaController::initCharas() {
    // Look 1 lands at index 0. A drawn index goes into charas_ unchecked, so ADDS_INFO_CHARA_NUM
    // must not hold more weights than the looks made here.
    for (int look = 1; look <= MAX_INFO_CHARA_NUM; ++look) {
        auto* chara = InfoChara::create();
        chara->init(getPictureType(), look, false, isOuting());
        chara->addEndMoveCenterEventListener([this](Ref*, bool arrived) { charaStopEvent(arrived); });
        addChild(chara, Z_CHARA, TAG_CHARA);
        charas_.push_back(chara);
    }
}

void InfoCharaController::timerEventCallback() {
    if (state_ == State::Waiting) {
        // Set before the attempt, so that a refusal leaves him Due for requestAction.
        state_ = State::Due;
        checkStartMoveAction();
    } else if (state_ == State::Standing) {
        walkOut();
    } else if (state_ == State::PopupOpen) {
        events().post(CUSTOM_EVENT_POP_INFO_CLOSE);
        walkOut();
    }
}

void InfoCharaController::timerCountCallback(int secondsLeft) {
    events().post(CUSTOM_EVENT_COUNT_POP_INFO, secondsLeft);
}

void InfoCharaController::checkStartMoveAction() {
    if (!mayCome())
        return;
    currentIndex_ = getRandomIndex();
    state_ = State::WalkingIn;
    currentChara().startMoveIn();
}

void InfoCharaController::charaStopEvent(bool arrived) {
    if (arrived) {
        state_ = State::Standing;
        startWait(STANDING_SECONDS);
    } else {
        state_ = State::Waiting;
        Vrkmanager::getInstance()->SetInfoCharaCD();
        // Read only after SetInfoCharaCD() has been called, and cut to a whole number for the
        // timer.
        startWait(static_cast<int>(Vrkmanager::getInstance()->infoCharaCD));
    }
}

// Ends a visit early and keeps the kind of wait for this place: true after an accepted offer,
// false after a declined or cancelled one.
void InfoCharaController::dismiss(bool longWait) {
    if (isOuting())
        gdm()->setInfoTimerLongFlgOut(longWait);
    else
        gdm()->setInfoTimerLongFlgMain(longWait);
    // Otherwise the standing time would go on counting, and posting its seconds, during the walk
    // out.
    timer().stopTimer();
    walkOut();
}

void InfoCharaController::walkOut() {
    state_ = State::WalkingOut;
    currentChara().startMoveOut();
}
