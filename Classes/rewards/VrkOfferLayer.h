#pragma once

#include "rewards/VrkLayer.h"

/// The offer of gems for a video. Either of its buttons closes it.
class VrkOfferLayer : public VrkLayer {
protected:
    /// The build sequence of both offers.
    void initOffer();
    virtual void playVideo() = 0;

private:
    void initbtn();
    void initLable();
};
