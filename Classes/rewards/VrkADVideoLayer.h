#pragma once

#include "framework/Creatable.h"
#include "rewards/VrkOfferLayer.h"

/// The item popup's video offer. Accepting it starts that offer's cooldown.
class VrkADVideoLayer final : public VrkOfferLayer, public Creatable<VrkADVideoLayer> {
public:
    bool init() override;

private:
    void initVrkADVideoLayer() { initOffer(); }
    void playVideo() override;
};
