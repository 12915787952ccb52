/*
 * Follows the stock of special food: what a portion adds to the gauge, when it is saved, what
 * happens after the meal, and how the stock regrows with the clock. The stock is read from the
 * number in its picture's name and the next regrowth from the countdown, then both are compared
 * with the saved game or the clock. Time passes in two ways: player.wait() runs the game, while
 * device.moveClock() shifts the clock, with the game open or closed.
 */
#include "config/Switches.h"
#include "main/MainScreenTest.h"
#include "story/ExpLRecoverPop.h"
#include "story/StoryPopup.h"

#include <cstdio>

using namespace engine;

namespace {

// In seconds, and a double so that parts of an hour can be written; it is cast where a whole
// second of the clock is needed.
constexpr double HOUR = 3600;

class SpecialFood : public MainScreen {
protected:
    /// Closes the game, lets the clock move, and comes back to the main screen.
    void stayAway(double seconds) {
        // The game is closed before the clock moves, so it can notice the gap only when it is
        // launched again.
        player.kill();
        device.moveClock(seconds);
        restart();
    }
    /// Seconds from now to that second of the clock.
    std::int64_t secondsUntil(std::int64_t second) const { return second - device.getWallClock(); }
    /// Closes the game and launches it again when the clock shows that second.
    void comeBackAt(std::int64_t second) { stayAway(static_cast<double>(secondsUntil(second))); }
    /// What the countdown says, in seconds; -1 while it is hidden.
    static std::int64_t countdownSeconds() {
        int hours = 0;
        int minutes = 0;
        int seconds = 0;
        // "1:00:00" gives 3600. An empty text yields no numbers, so a hidden countdown is told
        // apart from one that shows zero.
        if (std::sscanf(countdown().c_str(), "%d:%d:%d", &hours, &minutes, &seconds) != 3)
            return -1;
        return hours * 3600LL + minutes * 60LL + seconds;
    }
    // The body of the regrowth test, run once for each date. It starts the game itself, so the
    // clock must be set before the call.
    void regrowAfterTwoUses();
};

TEST_F(SpecialFood, APortionIsWorthManyFoodsAndPlayResumesAfterTheMeal) {
    start({.food = 3});
    EXPECT_EQ(stockPicture(), "main_ui_EXP_up_3.png");
    EXPECT_EQ(countdown(), "");

    tap(SPECIAL_FOOD);
    EXPECT_EQ(gauge(), gaugeOf(specialGain(1), 1));
    EXPECT_EQ(stockPicture(), "main_ui_EXP_up_2.png");
    EXPECT_EQ(savedGame("FoodSpecial1"), 2) << "written at once";
    EXPECT_EQ(countPlays("se_feast01.mp3"), 1);
    EXPECT_TRUE(screen::showsPicture("food01_4.png"));
    player.wait(0.1s);
    EXPECT_EQ(countdown(), "1:00:00");

    // Both taps fall within the meal, so neither may change anything; the stock and the gauge are
    // checked again further down.
    player.tap(specialFoodButton());
    player.tap(foodButton());
    EXPECT_EQ(foodCount(), "3") << "the menus are off while she eats";
    // Play resumes 1.5 s after the tap: still paused at 1.45 s, running at 1.55 s.
    player.wait(1.35s);
    EXPECT_FALSE(isPlaying());
    player.wait(0.1s);
    EXPECT_TRUE(isPlaying());
    EXPECT_EQ(stockPicture(), "main_ui_EXP_up_2.png");
    player.tap(foodButton());
    EXPECT_EQ(gauge(), gaugeOf(specialGain(1) + normalGain(1), 1));
}

// The portion and its experience must be written together at the tap. Even with no wait at all the
// restarted game shows two portions and 7 plus the gain, never one without the other.
TEST_F(SpecialFood, APortionIsSavedWithWhatItGaveHerWheneverTheGameIsKilled) {
    constexpr int EXPERIENCE = 7;
    // She eats for three seconds.
    for (const Player::Seconds after : {0.0s, 0.5s, 1.5s, 2.9s, 4.0s}) {
        start({.experience = EXPERIENCE});
        tap(SPECIAL_FOOD);
        player.wait(after);
        restart();
        EXPECT_EQ(stockPicture(), "main_ui_EXP_up_2.png") << after.count();
        EXPECT_EQ(gauge(), gaugeOf(EXPERIENCE + specialGain(1), 1)) << after.count();
    }
}

TEST_F(SpecialFood, OneThatFillsTheGaugeSendsHerToTheCentreOnlyAfterTheMeal) {
    // One point short of full, so the portion brings more than fits or just enough, and the gauge
    // must stop at the maximum either way.
    start({.experience = maxExp(1) - 1});
    tap(SPECIAL_FOOD);
    EXPECT_EQ(gauge(), gaugeOf(maxExp(1), 1));
    player.wait(2.6s);
    EXPECT_EQ(countPlays(SE_EVOLUTION_A), 0);
    // The evolution starts between 2.6 s and 2.8 s after the tap, not at the moment the gauge
    // fills.
    player.wait(0.2s);
    EXPECT_EQ(countPlays(SE_EVOLUTION_A), 1);
    player.wait(3.6s);
    EXPECT_NE(screen::find<StoryPopup>(), nullptr);
    EXPECT_EQ(savedGame("FoodSpecial1"), 2);
}

TEST_F(SpecialFood, TheLastPortionOpensTheRefillPopupAfterTheMeal) {
    start({.specialFood = 1});
    tap(SPECIAL_FOOD);
    // The popup waits for the meal too: it is absent at 1.4 s and there at 1.6 s.
    player.wait(1.4s);
    EXPECT_EQ(screen::find<ExpLRecoverPop>(), nullptr);
    player.wait(0.2s);
    EXPECT_NE(screen::find<ExpLRecoverPop>(), nullptr);
    EXPECT_EQ(stockPicture(), "main_ui_EXP_up_0.png");
}

// The second date begins 1800 s before the limit of 31 bits, so the first use lies before it and
// both regrowths after it.
TEST_F(SpecialFood, APortionRegrowsEachHourAlsoWhileTheGameIsClosed) {
    // Today, from before the end of 31 bits to after it, and later.
    for (const std::int64_t firstUse : {device.getWallClock(), FIRST_SECOND_BEYOND_31_BITS - 1800, SECOND_IN_2039}) {
        SCOPED_TRACE(firstUse);
        setClock(firstUse);
        regrowAfterTwoUses();
    }
}

// With the first use at T and the second half an hour later, portions return at T + 1 h and T + 2
// h, not an hour after each use.
void SpecialFood::regrowAfterTwoUses() {
    start();
    const std::int64_t firstUse = device.getWallClock();
    tap(SPECIAL_FOOD);
    player.wait(0.5s);
    device.moveClock(HOUR / 2);
    player.wait(1.5s);
    tap(SPECIAL_FOOD);
    player.wait(2s);
    EXPECT_EQ(stockPicture(), "main_ui_EXP_up_1.png");
    EXPECT_NEAR(countdownSeconds(), secondsUntil(firstUse + HOUR), 1)
        << countdown() << ": the second use does not delay the first regrowth";

    // Ten seconds early the stock must still be 1, and the countdown must aim at the same moment
    // as before the game was closed.
    comeBackAt(firstUse + HOUR - 10);
    EXPECT_EQ(stockPicture(), "main_ui_EXP_up_1.png");
    EXPECT_NEAR(countdownSeconds(), secondsUntil(firstUse + HOUR), 1) << countdown();
    player.wait(10s);
    EXPECT_EQ(stockPicture(), "main_ui_EXP_up_2.png") << "it regrows while she is shown";
    EXPECT_EQ(savedGame("FoodSpecial1"), 2);
    // The next hour is counted from the moment the portion was due.
    EXPECT_NEAR(countdownSeconds(), secondsUntil(firstUse + 2 * HOUR), 1) << countdown();

    comeBackAt(firstUse + 2 * HOUR + 1);
    EXPECT_EQ(stockPicture(), "main_ui_EXP_up_3.png") << "it regrows while the game is closed";
    EXPECT_EQ(countdown(), "") << "nothing is left to regrow";
    EXPECT_EQ(savedGame("FoodSpecial1"), 3);
}

// Two and a half hours give two whole portions. The half hour left over is kept, so the third is
// due at 3 h and another half hour away brings it.
TEST_F(SpecialFood, AnEmptyStockRegrowsWhatTheHoursAwayGaveAndGoesOnWithThePartOfAnHour) {
    const std::int64_t emptied = device.getWallClock();
    start({.specialFood = 0});
    comeBackAt(emptied + static_cast<std::int64_t>(2.5 * HOUR));
    EXPECT_EQ(stockPicture(), "main_ui_EXP_up_2.png");
    EXPECT_NEAR(countdownSeconds(), secondsUntil(emptied + 3 * HOUR), 1) << countdown();
    EXPECT_EQ(savedGame("FoodSpecial1"), 2);
    stayAway(HOUR / 2);
    EXPECT_EQ(stockPicture(), "main_ui_EXP_up_3.png");
}

TEST_F(SpecialFood, TheShortRegrowthOfTheTestBuildsTakesHalfAMinute) {
    // Set before start() so that the game runs with the short time from the beginning.
    const ScopedValue quick(RECOVERY_TIME_ESA_L_LIMITED, true);
    start();
    tap(SPECIAL_FOOD);
    player.wait(0.1s);
    EXPECT_EQ(countdown(), "0:00:30");
    // 29.1 s after the use nothing has grown; at 30.1 s the portion is back.
    player.wait(29s);
    EXPECT_EQ(stockPicture(), "main_ui_EXP_up_2.png");
    player.wait(1s);
    EXPECT_EQ(stockPicture(), "main_ui_EXP_up_3.png");
    EXPECT_EQ(countdown(), "");
}

// Measured from the start, the clock stands at -1 h, then at +0.5 h, then at +1 h. The portion
// returns at the last of these, so the hour spent behind the old time earns nothing.
TEST_F(SpecialFood, AClockSetBackRegrowsNothingUntilItHasCaughtUp) {
    start({.specialFood = 2});
    stayAway(-HOUR);
    player.wait(5s);
    EXPECT_EQ(stockPicture(), "main_ui_EXP_up_2.png");
    EXPECT_EQ(savedGame("FoodSpecial1"), 2);
    stayAway(1.5 * HOUR);
    EXPECT_EQ(stockPicture(), "main_ui_EXP_up_2.png");
    stayAway(HOUR / 2);
    EXPECT_EQ(stockPicture(), "main_ui_EXP_up_3.png");
}

}
