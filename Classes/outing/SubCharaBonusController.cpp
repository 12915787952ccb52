/*
 * Keeps the bonus stage's pickups coming. startBonus fills the field and lets touches through;
 * when a collection leaves nothing shown, deleteChara starts a timer whose callback fills the
 * field again.
 */
#include "outing/SubCharaBonusController.h"

#include "config/Constants.h"
#include "outing/SubChara.h"

namespace {
/// Longer than a pickup's flight, so that the field is seen to be empty.
constexpr float REFILL_SECONDS = 0.6F;
}

void SubCharaBonusController::startBonus() {
    initCharaVisible();
    active_ = true;
}

void SubCharaBonusController::endBonus() {
    HideAllChara();
    active_ = false;
}

void SubCharaBonusController::initCharaVisible() {
    setRandomVisible(MAX_PICKUPS);
}

void SubCharaBonusController::HideAllChara() {
    for (SubChara* chara : getCharas())
        chara->setVisible(false);
}

void SubCharaBonusController::deleteChara() {
    if (getShownCount() == 0)
        startRecoverTimer();
}

void SubCharaBonusController::startRecoverTimer() {
    schedule(&SubCharaBonusController::timerRecoverEvent, REFILL_SECONDS);
}

void SubCharaBonusController::stopRecoverTimer() {
    unschedule(&SubCharaBonusController::timerRecoverEvent);
}

void SubCharaBonusController::timerRecoverEvent() {
    // Pickups are showing already, so there is nothing to refill.
    if (getShownCount() > 0)
        return;
    // The schedule repeats, so it is ended before the refill; the next emptying starts it anew.
    stopRecoverTimer();
    initCharaVisible();
}
