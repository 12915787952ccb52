/*
 * Restores the outing's pickups from the stored count and lets a recovery timer add the regrown
 * ones. Each collection stores the new count and starts the wait over.
 */
#include "outing/SubCharaController.h"

#include "config/Constants.h"
#include "core/GameDM.h"
#include "framework/QXTimeRecovery.h"

#include <algorithm>

using namespace engine;

namespace {
/// The periods after a collection in which nothing grows yet.
constexpr int BARREN_PERIODS = SEC_OUT_ESA_TIME_INIT / SEC_OUT_ESA_TIME - 1;
}

void SubCharaController::setChara(int stage) {
    initChara(stage, SubLayerType::Outing);
    initCharaVisible();
    initTimer();
    // A full field needs no timer; the next collection starts it.
    if (getShownCount() < MAX_PICKUPS)
        setTimer();
}

void SubCharaController::initCharaVisible() {
    setRandomVisible(gdm()->getExistFoodNormal());
}

void SubCharaController::initTimer() {
    timer_ = makeHandle<QXTimeRecovery>();
    timer_->initTimer(QXTIMER_NO_OUT_ESA);
    timer_->addTimerEventListener([this](Ref*, int periods) { timerEventCallback(periods); });
}

void SubCharaController::setTimer() {
    // With an initial wait of 90 seconds and periods of 30, two periods are barren and the first
    // pickup grows at the third.
    barrenPeriodsLeft_ = BARREN_PERIODS;
    timer_->setTimer(SEC_OUT_ESA_TIME, false, true);
}

void SubCharaController::timerEventCallback(int periods) {
    // One call may report several periods. With 2 barren periods left, a report of 5 uses up those
    // 2 and grows 3 pickups.
    const int barren = std::min(periods, barrenPeriodsLeft_);
    barrenPeriodsLeft_ -= barren;
    setRandomVisible(periods - barren);
    if (getShownCount() == MAX_PICKUPS)
        timer_->stopTimer();
}

void SubCharaController::deleteChara() {
    gdm()->setExistFoodNormal(getShownCount());
    // Saved before setTimer, which counts from the stored second.
    timer_->saveNowTime();
    setTimer();
}
