#pragma once

#include "framework/Creatable.h"
#include "rewards/VrkLayer.h"

/// The thanks for a watched video, whose button takes the reward. It waits on its screen, hidden, between rewards.
class VrkRewardWindow final : public VrkLayer, public Creatable<VrkRewardWindow> {
public:
    bool init() override;

    void OpenWindow();
    void CloseWindow();

private:
    /// Hidden, and without its touch listener until it opens.
    void initVrkRewardWindow();
    void initbtn();
    void initLable();
};
