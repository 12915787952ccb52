#pragma once

#include "framework/Creatable.h"
#include "outing/PickupField.h"

/// The bonus stage's field, which fills again whenever it has been emptied.
class SubCharaBonusController final : public PickupField, public Creatable<SubCharaBonusController> {
public:
    /// Nothing shows until `startBonus`.
    void setChara(int stage) override { initChara(stage, SubLayerType::BonusStage); }
    bool touchBegan(engine::Vec2 point) override { return active_ && PickupField::touchBegan(point); }

    void startBonus();
    /// Pickups that are in flight vanish too, and still count.
    void endBonus();

private:
    void initCharaVisible();
    void HideAllChara();
    void deleteChara() override;
    /// Refills the field once it has been seen to be empty.
    void startRecoverTimer();
    void stopRecoverTimer();
    void timerRecoverEvent();

    bool active_ = false;
};
