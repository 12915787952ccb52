#pragma once

#include "config/Types.h"
#include "framework/Creatable.h"
#include "framework/QXBaseLayer.h"
#include "framework/Subscriptions.h"

/// The main screen.
class MainLayer final : public QXBaseLayer, public Creatable<MainLayer> {
public:
    // For the bottom menu.
    void btnShopTapped() {}
    void btnOutTapped() {}
    void btnDebugTapped() {}

    // For the wait for the refill video.
    void setExpLRecoverPopMovieEnabled() { refillVideoReady_ = true; }

private:
    bool refillVideoReady_ = false;
};
