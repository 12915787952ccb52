#pragma once

#include "framework/Creatable.h"
#include "outing/PickupField.h"

class QXTimeRecovery;

/// The outing's field, whose pickups regrow one by one, also while the game is closed.
///
/// Only a collection is stored: its second, and how many pickups it left. What has regrown since follows from those.
class SubCharaController final : public PickupField, public Creatable<SubCharaController> {
public:
    void setChara(int stage) override;

private:
    /// As many as the last collection left.
    void initCharaVisible();
    void initTimer();
    /// Counts the regrowth from the stored second.
    void setTimer();
    void timerEventCallback(int periods);
    void deleteChara() override;

    engine::Handle<QXTimeRecovery> timer_;
    int barrenPeriodsLeft_ = 0;
};
