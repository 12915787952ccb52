#pragma once

#include "engine/scene/Node.h"

#include <functional>

/// Counts periods of the wall clock from a stored start second, so that they pass while the game is closed too. It
/// has no parent: its owner makes it with `engine::makeHandle` and keeps the handle.
class QXTimeRecovery final : public engine::Node {
public:
    using Listener = std::function<void(engine::Ref* timer, int value)>;

    /// The number, one of QXTIMER_NO_, names the stored start second.
    void initTimer(int timerNumber);
    /// Told the seconds left in the current period whenever they change.
    void addTimerCountListener(Listener listener) { countListener_ = std::move(listener); }
    /// Told how many whole periods have newly passed. The first check delivers all since the start second.
    void addTimerEventListener(Listener listener) { eventListener_ = std::move(listener); }

    /// Loads the start second and checks once a second from now on. Listeners may stop or restart the timer. The first
    /// check reports its count with or without `resetCount`.
    void setTimer(int period, bool resetCount, bool checkNow);
    void stopTimer();
    void checkTime();

    int getRemainSec() const;
    /// The second at which the current period began.
    int getBackEventSec() const;
    /// As `QXUtil::getNowTimeSec`, in 32 bits that wrap.
    static int getNowTime();

    // These reach the storage only: a new start second takes effect at the next `setTimer`.
    void saveNowTime() const { saveTimeDB(getNowTime()); }
    /// Uses up the whole periods that have passed, and keeps the part of the current one.
    void saveBackEventTime() const { saveTimeDB(getBackEventSec()); }
    void saveTimeDB(int second) const;
    int loadTimeDB() const;
    // The same, staged in the key-value store to reach the disk with the other files of a change, such as the stock
    // whose regrowth the timer counts (`GameDM::saveGameData`).
    void stageNowTime() const { stageTimeDB(getNowTime()); }
    void stageBackEventTime() const { stageTimeDB(getBackEventSec()); }
    void stageTimeDB(int second) const;

private:
    long long getElapsed() const;
    int getSecondsLeft(long long elapsed) const { return period_ - static_cast<int>(elapsed % period_); }

    int startSecond_ = 0;
    int period_ = 1;
    int timerNumber_ = 0;
    int lastSecondsLeft_ = 0;
    long long deliveredPeriods_ = 0;
    Listener countListener_;
    Listener eventListener_;
};
