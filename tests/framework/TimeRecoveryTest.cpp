/*
 * Tests a timer that turns the seconds since a stored start into whole periods delivered to a
 * listener, and a button that fires repeatedly while held. A timer test typically stores a start
 * second, calls setTimer(), lets simulated time pass and takes what the two listeners recorded.
 * setTimer() reads the start from the key-value store, so storing has to come first. The timer
 * tests run once for each clock, up to and past the end of 31-bit seconds. Both halves also check
 * callbacks that stop the very object calling them.
 */
#include "config/Constants.h"
#include "engine/Services.h"
#include "engine/io/KeyValueStore.h"
#include "framework/QXRenshaButton.h"
#include "framework/QXTimeRecovery.h"
#include "framework/QXUtil.h"
#include "support/DeviceTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr int TIMER = QXTIMER_NO_OUT_ESA;
// Where TIMER keeps its start second; it has to match the key the timer itself uses.
constexpr const char* STORED_KEY = "TimeNo1";
constexpr int PERIOD = 9;
/// Ten periods and five seconds before now.
constexpr int STARTED_AGO = 10 * PERIOD + 5;

/// Where the clock stands as a test begins.
struct Clock {
    const char* name;
    // Zero leaves the device's clock as it is.
    std::int64_t second;
};
constexpr Clock CLOCKS[] = {
    {"Today", 0},
    // Before it, with each test's starts, and after it a few seconds later.
    {"AtTheEndOf31Bits", FIRST_SECOND_BEYOND_31_BITS - 3},
    {"In2039", SECOND_IN_2039},
};

// GoogleTest finds this by argument-dependent lookup and prints the name in its messages instead
// of raw bytes.
void PrintTo(const Clock& clock, std::ostream* out) {
    *out << clock.name;
}

/// A timer as its owners use it, with a record of what it tells them.
class TimeRecovery : public EngineTest, public testing::WithParamInterface<Clock> {
protected:
    TimeRecovery() {
        // The clock is set before the timer is initialised, so the timer meets no other date.
        if (GetParam().second != 0)
            setClock(GetParam().second);
        timer->initTimer(TIMER);
        timer->addTimerCountListener([this](Ref*, int secondsLeft) { counts.push_back(secondsLeft); });
        timer->addTimerEventListener([this](Ref*, int periods) {
            // Recorded before the hook runs, so a hook that stops, restarts or drops the timer
            // does not lose this entry.
            deliveries.push_back(periods);
            if (onDelivery)
                onDelivery();
        });
    }

    // A negative number puts the start in the future.
    void storeStart(int secondsAgo) const { keyValueStore().setInteger(STORED_KEY, before(secondsAgo)); }
    static int now() { return QXTimeRecovery::getNowTime(); }
    /// That many seconds before now, as the timer stores seconds.
    int before(int seconds) const { return QXUtil::toSecondPattern(device.getWallClock() - seconds); }

    /// What the listeners heard since the last call.
    std::vector<int> takeCounts() { return std::exchange(counts, {}); }
    std::vector<int> takeDeliveries() { return std::exchange(deliveries, {}); }

    // The handle owns the timer; clearing it is how a test lets go of it.
    Handle<QXTimeRecovery> timer = makeHandle<QXTimeRecovery>();
    std::vector<int> counts;
    std::vector<int> deliveries;
    std::function<void()> onDelivery;
};

TEST_P(TimeRecovery, TheFirstCheckDeliversEveryPeriodSinceTheStartAndThenOneAtEachBoundary) {
    // 95 s are ten periods of 9 s and 5 s of the eleventh. That leaves 4 s to go and puts the last
    // boundary 5 s ago.
    storeStart(STARTED_AGO);
    timer->setTimer(PERIOD, false, true);
    EXPECT_THAT(takeCounts(), ElementsAre(4));
    EXPECT_THAT(takeDeliveries(), ElementsAre(10));
    EXPECT_EQ(timer->getRemainSec(), 4);
    EXPECT_EQ(timer->getBackEventSec(), before(5));

    player.wait(3.5s);
    EXPECT_THAT(takeCounts(), ElementsAre(3, 2, 1));
    EXPECT_THAT(takeDeliveries(), IsEmpty());
    player.wait(1s);
    // At the boundary the count goes from 1 straight to the full 9; no 0 is reported.
    EXPECT_THAT(takeCounts(), ElementsAre(9));
    EXPECT_THAT(takeDeliveries(), ElementsAre(1));

    // Within the same second there is nothing new to tell.
    timer->checkTime();
    EXPECT_THAT(takeCounts(), IsEmpty());
    EXPECT_THAT(takeDeliveries(), IsEmpty());
}

TEST_P(TimeRecovery, TheFlagChangesNothingThatTheFirstCheckReports) {
    for (const bool resetCount : {false, true}) {
        // Exactly two periods ago, so a full period remains and not 0. It is stored again on each
        // pass, so both begin alike.
        storeStart(PERIOD * 2);
        timer->setTimer(PERIOD, resetCount, true);
        EXPECT_THAT(takeCounts(), ElementsAre(PERIOD)) << resetCount;
        EXPECT_THAT(takeDeliveries(), ElementsAre(2)) << resetCount;
    }
}

TEST_P(TimeRecovery, ANewStartSecondTakesEffectAtTheNextSetTimer) {
    storeStart(STARTED_AGO);
    timer->setTimer(PERIOD, false, true);
    takeCounts();
    takeDeliveries();

    // Changes just the stored second. The running timer goes on from 4 to 3 until setTimer() reads
    // the store again.
    timer->saveNowTime();
    EXPECT_EQ(keyValueStore().getInteger(STORED_KEY), now());
    player.wait(1.5s);
    EXPECT_THAT(takeCounts(), ElementsAre(3));

    timer->saveNowTime();
    timer->setTimer(PERIOD, false, true);
    EXPECT_THAT(takeCounts(), ElementsAre(PERIOD));
    player.wait(8.5s);
    EXPECT_THAT(takeDeliveries(), IsEmpty());
    player.wait(1s);
    EXPECT_THAT(takeDeliveries(), ElementsAre(1));
}

TEST_P(TimeRecovery, SavingTheBackEventTimeKeepsThePartialPeriodAndUsesUpTheRest) {
    storeStart(STARTED_AGO);
    timer->setTimer(PERIOD, false, true);
    takeDeliveries();

    // Moves the start to the last boundary: the ten delivered periods are used up, the 5 s of the
    // current one are kept, and 4 s remain.
    timer->saveBackEventTime();
    EXPECT_EQ(keyValueStore().getInteger(STORED_KEY), before(5));
    timer->setTimer(PERIOD, false, true);
    EXPECT_EQ(timer->getRemainSec(), 4);
    EXPECT_THAT(takeDeliveries(), IsEmpty());
    player.wait(4.5s);
    EXPECT_THAT(takeDeliveries(), ElementsAre(1));
}

TEST_P(TimeRecovery, AClockSetBackDeliversNothingUntilItPassesTheStartAgain) {
    // The start is 5 s ahead, so the first period ends in 5 + 9 = 14 s.
    storeStart(-5);
    timer->setTimer(PERIOD, false, true);
    EXPECT_THAT(takeCounts(), ElementsAre(14));
    EXPECT_EQ(timer->getRemainSec(), 14);

    player.wait(13.5s);
    EXPECT_THAT(takeDeliveries(), IsEmpty());
    player.wait(1s);
    EXPECT_THAT(takeDeliveries(), ElementsAre(1));

    // Set back while it runs: what was delivered is not taken back, nor delivered twice.
    device.moveClock(-100);
    // Counted from the start of the test, the clock went from 14.5 back to −85.5 and now reaches
    // 15, short of the next boundary at 23. The 9 s after that pass it once.
    player.wait(100.5s);
    EXPECT_THAT(takeDeliveries(), IsEmpty());
    player.wait(PERIOD * 1s);
    EXPECT_THAT(takeDeliveries(), ElementsAre(1));
}

TEST_P(TimeRecovery, ANeverStoredStartCountsFromTheFirstSecondWithoutOverflowing) {
    // No start was stored, which counts as second 0, so the whole clock is divided into periods.
    timer->setTimer(PERIOD, false, true);
    // Ends the test if nothing was delivered, since the next line indexes the list.
    ASSERT_EQ(deliveries.size(), 1U);
    EXPECT_EQ(deliveries[0], device.getWallClock() / PERIOD);
}

TEST_P(TimeRecovery, AStopFromInsideTheFirstCheckHolds) {
    storeStart(STARTED_AGO);
    onDelivery = [this] { timer->stopTimer(); };
    timer->setTimer(PERIOD, false, true);
    // Drops what the first check counted; nothing may follow it.
    takeCounts();
    player.wait(PERIOD * 3s);
    EXPECT_THAT(takeCounts(), IsEmpty());
    EXPECT_THAT(takeDeliveries(), ElementsAre(10));

    // Started again with the same stored second, it delivers everything again, as at creation.
    onDelivery = nullptr;
    timer->setTimer(PERIOD, false, true);
    // The stored start is unchanged and 27 s have passed: 95 + 27 = 122 s hold 13 periods.
    EXPECT_THAT(takeDeliveries(), ElementsAre(13));
}

TEST_P(TimeRecovery, AListenerMayRestartTheTimerOrLetGoOfIt) {
    storeStart(STARTED_AGO);
    onDelivery = [this] {
        onDelivery = nullptr;
        timer->saveNowTime();
        timer->setTimer(PERIOD, false, true);
    };
    timer->setTimer(PERIOD, false, true);
    // 4 comes from the outer setTimer() and 9 from the one inside the delivery. That one starts
    // from the present second, so it has no period to deliver.
    EXPECT_THAT(takeCounts(), ElementsAre(4, PERIOD));
    EXPECT_THAT(takeDeliveries(), ElementsAre(10));

    onDelivery = [this] { timer = nullptr; };
    // The listener drops the handle during the delivery in this wait, and nothing may arrive in
    // the period after it.
    player.wait(PERIOD * 1s);
    EXPECT_THAT(takeDeliveries(), ElementsAre(1));
    EXPECT_EQ(timer.get(), nullptr);
    player.wait(PERIOD * 1s);
    EXPECT_THAT(takeDeliveries(), IsEmpty());
}

// The clock names become part of the test names, where GoogleTest accepts letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Clocks, TimeRecovery, testing::ValuesIn(CLOCKS),
                         [](const testing::TestParamInfo<Clock>& info) { return std::string(info.param.name); });

constexpr Vec2 BUTTON_AT{100, 100};
constexpr int BUTTON_SIZE = 40;

class RepeatButton : public EngineTest {
protected:
    /// A white square one at BUTTON_AT.
    QXRenshaButton* addButton() {
        auto* button = add<QXRenshaButton>();
        button->setParam(makePicture("button.png", BUTTON_SIZE, BUTTON_SIZE, {255, 255, 255, 255}), BUTTON_AT);
        return button;
    }
};

TEST_F(RepeatButton, AHoldFiresAtOnceAndEveryFifteenHundredthsUntilItEnds) {
    auto* button = addButton();
    int fires = 0;
    button->addTouchEventListener([&](Ref*) { ++fires; });

    // A point one button width to the side misses it, and a miss must not fire.
    EXPECT_FALSE(button->touchBegan(BUTTON_AT + Vec2{BUTTON_SIZE, 0}));
    EXPECT_EQ(fires, 0);
    ASSERT_TRUE(button->touchBegan(BUTTON_AT));
    // Fires are due at 0, 0.15, 0.30 and 0.45 s; the next would come at 0.60 s, after the touch
    // has ended.
    player.wait(0.5s);
    button->touchEnd();
    EXPECT_EQ(fires, 4);
    player.wait(1s);
    EXPECT_EQ(fires, 4);
}

TEST_F(RepeatButton, AStopFromInsideTheFirstFireHolds) {
    auto* button = addButton();
    // Disabling comes last, because the check after the loop needs the button left disabled.
    for (const auto& stop : std::initializer_list<std::function<void()>>{[button] { button->forceStop(); },
                                                                         [button] { button->setEnabled(false); }}) {
        // Undoes the disabling, as both passes share one button.
        button->setEnabled(true);
        int fires = 0;
        button->addTouchEventListener([&](Ref*) {
            ++fires;
            stop();
        });
        // The first fire happens inside touchBegan(), so the stop runs before this call returns.
        // The touch still counts as accepted, but no repeat may follow.
        EXPECT_TRUE(button->touchBegan(BUTTON_AT));
        player.wait(1s);
        EXPECT_EQ(fires, 1);
        button->touchEnd();
    }
    // Disabled, it takes no touch.
    EXPECT_FALSE(button->touchBegan(BUTTON_AT));
}

}
