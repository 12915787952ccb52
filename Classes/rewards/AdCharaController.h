#pragma once

#include "framework/Creatable.h"
#include "rewards/VisitorController.h"

class AdChara;

/// Shows the ad character at the end of a wait, once a video is ready. No wait runs until somebody starts one.
class AdCharaController final : public VisitorController, public Creatable<AdCharaController> {
public:
    using AdCharaType = Place;

    void init(AdCharaType type);

    /// A hit only keeps the touch from what lies behind him.
    bool touchBegan(engine::Vec2 point) override;
    void requestAction() override;
    void cancelShowChara() override;

    void setTimerLong();
    void setTimerShort();
    /// Ends the show, and asks the screen for the offer of a video.
    void checkShowPopup();

private:
    enum class State { Waiting, Due, Showing };

    void timerEventCallback() override;
    void charaStopEvent();
    void recordWait(bool isLong) const;

    State state_ = State::Waiting;
    AdChara* chara_ = nullptr;
};
