#pragma once

#include "framework/Creatable.h"
#include "rewards/VrkLayer.h"

/// Asks, in pictures, whether to quit.
class VrkESCLayer final : public VrkLayer, public Creatable<VrkESCLayer> {
public:
    /// However the layer goes, by an answer or with its screen, the Back key works again.
    ~VrkESCLayer() override;
    bool init() override;

private:
    void initVrkESCLayer();
    void initbtn();
};
