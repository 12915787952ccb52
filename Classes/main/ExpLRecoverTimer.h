#pragma once

#include "engine/scene/Layer.h"
#include "framework/Creatable.h"

class MainLayer;
class QXTimeRecovery;

/// Shows nothing. It tells the main screen when a video may be offered again for a refill of the special food.
class ExpLRecoverTimer final : public engine::Layer, public Creatable<ExpLRecoverTimer> {
public:
    /// Goes on with the stored wait. Its first check comes a second later.
    bool init() override;
    void init(MainLayer* mainLayer) { mainLayer_ = mainLayer; }

    /// Begins a new wait.
    void setTimer();
    void stopTimer();

private:
    void initTimer();
    void startTimer();
    void timerCountCallback(int secondsLeft);
    void timerEventCallback();

    engine::Handle<QXTimeRecovery> timer_;
    MainLayer* mainLayer_ = nullptr;
};
