#pragma once

#include "framework/Creatable.h"
#include "rewards/VrkOfferLayer.h"

/// The info character's video offer. His cooldown began with the tap that opened it.
class VrkADLayerForChara final : public VrkOfferLayer, public Creatable<VrkADLayerForChara> {
public:
    bool init() override;

private:
    void initVrkADLayerForChara() { initOffer(); }
    void playVideo() override;
};
