#pragma once

#include "framework/Creatable.h"
#include "rewards/VrkOfferLayer.h"

/// The info character's video offer. His cooldown began with the tap that opened it.
class VrkADLayerForChara final : public VrkOfferLayer, public Creatable<VrkADLayerForChara> {
private:
    void playVideo() override;
};
