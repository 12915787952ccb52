#pragma once

#include "framework/Creatable.h"
#include "framework/QXBasePopup.h"

/// The frame of a full-screen native advertisement, which cannot be closed during its first seconds.
class OwnInstPop final : public QXBasePopup, public Creatable<OwnInstPop> {
public:
    bool init() override;
    void endShowPopup() override;
    /// The advertisement is over: the close button comes without the wait.
    void nativeAdCompleted();

private:
    void createFakeButton();
    void bringCloseButton(float delay);
};
