/*
 * The tests feed the heroine with simulated touches in simulated time, then compare the food
 * label, the gauge, the sounds and the saved values with what the number of fires predicts. Each
 * one starts the screen with its own stock, stage or experience. A held button fires at once and
 * then at steps of 0.15 s, and a fire spends one food for one gain. A full gauge ends the feeding
 * and takes her to her next stage.
 */
#include "config/Events.h"
#include "config/Switches.h"
#include "core/GameDM.h"
#include "engine/Services.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Sprite.h"
#include "main/MainScreenTest.h"
#include "story/StoryPopup.h"

using namespace engine;

namespace {

/// The points of a full gauge's fill.
constexpr float FULL_FILL = 144;

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class Feeding : public MainScreen {};

TEST_F(Feeding, ATapFeedsOneFoodAndAHoldOneMoreEvery0_15Seconds) {
    start({.food = 10});
    EXPECT_EQ(foodCount(), "10");
    EXPECT_EQ(gauge(), gaugeOf(0, 1));

    player.tap(foodButton());
    EXPECT_EQ(foodCount(), "9");
    EXPECT_EQ(gauge(), gaugeOf(normalGain(1), 1));
    EXPECT_TRUE(screen::showsPicture("food01_3.png")) << "she holds it";

    // The tap left 9, and four fires within 0.5 s leave 5; the next would come at 0.6 s.
    player.hold(foodButton(), 0.5s);
    EXPECT_EQ(foodCount(), "5") << "at once, and after 0.15, 0.3 and 0.45 s";
    EXPECT_EQ(gauge(), gaugeOf(5 * normalGain(1), 1));
    EXPECT_EQ(countPlays(EATING_SOUND_1), 5);
    EXPECT_TRUE(isPlaying());

    // The last fire came 0.05 s before the release, so this looks 0.9 s after it and the next
    // check 1.1 s after it.
    player.wait(0.85s);
    EXPECT_TRUE(screen::showsPicture("food01_3.png"));
    player.wait(0.2s);
    EXPECT_FALSE(screen::showsPicture("food01_3.png")) << "a second after the last food";

    saveByLeaving();
    EXPECT_EQ(savedGame("FoodNormal"), 5);
    EXPECT_EQ(savedGame("Experience1"), 5 * normalGain(1));
}

TEST_F(Feeding, OneFoodFliesAtATimeSoAHoldThrowsOnEverySecondFire) {
    start({.food = 10});
    EXPECT_FALSE(screen::showsPicture("pickup01_1.png"));
    player.press(foodButton());
    player.wait(0.1s);
    // The pointer is kept past the end of the flight, so the same sprite must be hidden and shown
    // again, not replaced.
    const Sprite* thrown = screen::findPicture("pickup01_1.png");
    ASSERT_NE(thrown, nullptr);
    const float startY = foodButton().y;
    const auto heightFlown = [&] { return thrown->getPosition().y - startY; };
    EXPECT_NEAR(heightFlown(), 100, 10) << "200 points in 0.2 s";
    // A flight lasts 0.2 s, so the fire at 0.15 s finds a food still in the air. The looks fall at
    // 0.1, 0.17, 0.25 and 0.32 s, the last one 0.02 s after the third fire: 20 points.
    player.wait(0.07s);
    EXPECT_EQ(foodCount(), "8") << "the second fire spends a food";
    EXPECT_NEAR(heightFlown(), 170, 10) << "and leaves the flying one on its way";
    player.wait(0.08s);
    EXPECT_FALSE(thrown->isVisible());
    player.wait(0.07s);
    EXPECT_EQ(foodCount(), "7");
    EXPECT_TRUE(thrown->isVisible()) << "the third throws again";
    EXPECT_NEAR(heightFlown(), 20, 10);
    player.release();
}

TEST_F(Feeding, HoldingAtTheLastFoodsSpendsThemAndThenNothing) {
    start({.food = 3});
    // One second has room for seven fires, so the hold outlasts the stock of 3.
    player.hold(foodButton(), 1s);
    EXPECT_EQ(foodCount(), "0");
    player.tap(foodButton());
    EXPECT_EQ(countPlays(EATING_SOUND_1), 3);
    saveByLeaving();
    EXPECT_EQ(savedGame("FoodNormal"), 0);
    EXPECT_EQ(savedGame("Experience1"), 3 * normalGain(1));
}

TEST_F(Feeding, TheGaugeShowsItsShareOfTheMaximumAndNeverMore) {
    struct Case {
        int stage;
        int experience;
        std::string label;
        float fill;
    };
    // An empty gauge fills 34 points and a full one 144, so half the maximum gives 34 + 110 / 2 =
    // 89.
    const int full = maxExp(2);
    constexpr int ABOVE_ANY_MAXIMUM = 1'000'000;
    for (const auto& [stage, experience, label, fill] :
         {Case{1, 0, gaugeOf(0, 1), 34}, Case{2, full / 2, gaugeOf(full / 2, 2), 89},
          Case{2, full, gaugeOf(full, 2), FULL_FILL}, Case{2, full + 1, gaugeOf(full, 2), FULL_FILL},
          Case{2, ABOVE_ANY_MAXIMUM, gaugeOf(full, 2), FULL_FILL}}) {
        start({.stage = stage, .experience = experience});
        EXPECT_EQ(gauge(), label) << experience;
        EXPECT_FLOAT_EQ(fillHeight(), fill) << experience;
    }
}

TEST_F(Feeding, AnEndingDoublesTheGainsAndTheAidsSetTheirOwnNumbers) {
    // The rich food is chosen in the debug menu, which is opened by this button.
    const ScopedValue debugButton(DEBUG_BTN_MAIN, true);
    struct Case {
        std::vector<int> endings;
        bool richFood;
        bool limited;
        int gain;
        int specialGain;
        int maximum;
    };
    const int stage = 2;
    // Two endings double the gains once, just as one does. Rich food replaces the normal gain and
    // leaves the special one alone.
    for (const auto& [endings, richFood, limited, gain, specialGain, maximum] :
         {Case{{}, false, false, normalGain(stage), specialGain(stage), maxExp(stage)},
          Case{{2}, false, false, 2 * normalGain(stage), 2 * specialGain(stage), maxExp(stage)},
          Case{{}, true, false, MAX_EXP_DEBUG_UNIT, specialGain(stage), maxExp(stage)},
          Case{{1, 3}, true, false, 2 * MAX_EXP_DEBUG_UNIT, 2 * specialGain(stage), maxExp(stage)},
          Case{{}, false, true, normalGain(stage), specialGain(stage), MAX_EXP_LIMITED_COUNT}}) {
        const ScopedValue limit(MAX_EXP_LIMITED, limited);
        start({.stage = stage, .food = 1, .endings = endings});
        if (richFood) {
            tap("デバッグ");
            settle();
            tap("エサ1個の経験値を100にする");
            settle();
        }
        player.tap(foodButton());
        EXPECT_EQ(gauge(), format("%d/%d", gain, maximum)) << endings.size() << richFood << limited;
        tap(SPECIAL_FOOD);
        // The second gain may pass the maximum, where the label stops.
        EXPECT_EQ(gauge(), format("%d/%d", std::min(gain + specialGain, maximum), maximum))
            << endings.size() << richFood << limited;
    }
}

TEST_F(Feeding, AStageWithoutExperienceShowsAFullGaugeThatTheNextFoodOutgrows) {
    editResource("db_stage_main_a", [](Lines& lines) { setStageEntry(lines, StageMain::MaxExp, 1, "0"); });
    start({.food = 2});
    EXPECT_EQ(gauge(), "0/0");
    EXPECT_FLOAT_EQ(fillHeight(), FULL_FILL);
    // Unlike a gauge that a run left full, it does not take her on by itself.
    player.wait(5s);
    EXPECT_EQ(countPlays(SE_EVOLUTION_A), 0);
    EXPECT_TRUE(isPlaying());
    EXPECT_EQ(savedMain("CharaStageNow1"), 1);

    player.tap(foodButton());
    EXPECT_EQ(foodCount(), "1");
    player.wait(5s);
    EXPECT_EQ(countPlays(SE_EVOLUTION_A), 1);
    EXPECT_NE(screen::find<StoryPopup>(), nullptr);
    EXPECT_EQ(savedMain("CharaStageNow1"), 2);
    // The gain that outgrew stage 1 is not carried over.
    EXPECT_EQ(gauge(), gaugeOf(0, 2));
}

TEST_F(Feeding, TheFoodThatFillsTheGaugeEndsTheHoldAndEvolvesHerOnce) {
    // Two gains short of full, so the fires at 0 and 0.15 s fill the gauge and the rest of the
    // hold spends nothing.
    start({.food = 10, .experience = maxExp(1) - 2 * normalGain(1)});
    player.hold(foodButton(), 1s);
    EXPECT_EQ(foodCount(), "8");
    EXPECT_EQ(gauge(), gaugeOf(maxExp(1), 1));
    player.tap(foodButton());
    EXPECT_EQ(foodCount(), "8") << "the menus are off";
    player.wait(4s);
    EXPECT_EQ(screen::findAll<StoryPopup>().size(), 1);
    EXPECT_EQ(countPlays(SE_EVOLUTION_A), 1);
    EXPECT_EQ(savedMain("CharaStageNow1"), 2);
    EXPECT_EQ(savedGame("FoodNormal"), 8);
}

TEST_F(Feeding, ACancelledTouchEndsTheHoldAndSoDoesLeavingTheScreen) {
    start({.food = 10});
    player.press(foodButton());
    player.wait(0.2s);
    player.cancelTouch();
    player.wait(1s);
    EXPECT_EQ(foodCount(), "8");
    player.tap(foodButton());
    EXPECT_EQ(foodCount(), "7") << "the button still works";

    // This press takes the stock from 7 to 6 before the screen is left.
    player.press(foodButton());
    // As the item popup's bonus stage does, which no finger could tap while this one holds.
    events().post(CUSTOM_EVENT_TRANS_BONUSSCENE);
    player.wait(1s);
    // Read from the game data, since the label belongs to the screen that was left.
    EXPECT_EQ(gdm()->getFoodNormal(), 6);
    player.release();
}

}
