/*
 * Plays the bonus stage from its purchase on the main screen until the game is home again. The
 * tests fix its timetable, when its price and its gathered food reach the saved game, how the
 * field refills, and which pictures belong to a stage. Waits are counted from the end of the fade
 * into the stage, which is where startBonus() returns.
 */
#include "core/GameDM.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/ParticleSystem.h"
#include "outing/FieldTest.h"

#include <functional>

using namespace engine;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

/// Its cut-in, its ten seconds, its cut-out and the way home, with room to spare.
constexpr int MOST_SECONDS_TO_HOME = 20;

class BonusStage : public FieldTest {
protected:
    /// Returns as the fade into the stage ends.
    void startBonus(const Progress& progress = {}) {
        start(progress);
        tap(Text::Items);
        settle();
        tap(Text::PlayBonus);
        // Goes frame by frame so that it stops right when the change of scene ends; a longer step
        // would shift every time that the tests measure. The limit of 120 frames keeps a change
        // that never comes from looping forever.
        for (int frame = 0; frame < 120 && (isAtHome() || director().isChangingScene()); ++frame)
            player.nextFrame();
        ASSERT_NE(screen::find<SubLayer>(), nullptr);
    }

    static std::string countdown() {
        std::string digits;
        // Each digit is a picture, and the character after "bonus_count_" is its value. Pictures
        // for 0 and 9, in the order of the children, give "09". Every child of the frame has to be
        // a Sprite for the cast to hold.
        for (const Handle<Node>& digit : screen::findPicture("bonus_count_frame.png")->getChildren())
            digits += static_cast<const Sprite&>(*digit).getPictureName().at(std::string("bonus_count_").size());
        return digits;
    }
};

// The cut-in ends after 3 s, the countdown at about 13 s, and the way home begins some 3 s later.
// Of the three taps on pickups only the middle one falls within the ten seconds.
TEST_F(BonusStage, RunsItsCutInTenSecondsAndCutOutAndThenGoesHome) {
    startBonus({.pickups = 4});
    const Vec2 firstPickup = fromCenter({-160, 172});
    EXPECT_EQ(music(), "bgm_bonus.mp3");
    EXPECT_EQ(screen::findButton(text(Text::Home)), nullptr);

    player.wait(2.9s);
    EXPECT_EQ(screen::findPicture("bonus_start.png")->getPosition(), fromCenter());
    EXPECT_THAT(pickups(), IsEmpty());
    EXPECT_EQ(countdown(), "10");
    screenshot("bonus_cut_in");
    // Nothing lies on the field during the cut-in, so this tap must not gather anything.
    player.tap(firstPickup);

    player.wait(0.2s);
    EXPECT_FALSE(screen::showsPicture("bonus_start.png"));
    EXPECT_THAT(pickups(), SizeIs(20));
    player.wait(1s);
    EXPECT_EQ(countdown(), "09");
    player.wait(8.8s);
    EXPECT_EQ(countdown(), "01");
    // Tapped about 0.1 s before the end, far less than the flight takes, and still it has to be
    // counted.
    player.tap(pickupPlaces().back());

    player.wait(0.2s);
    EXPECT_EQ(countdown(), "00");
    EXPECT_THAT(pickups(), IsEmpty());
    EXPECT_THAT(screen::findAll<ParticleSystem>(), IsEmpty());
    EXPECT_TRUE(screen::showsPicture("bonus_end.png"));
    screenshot("bonus_cut_out");
    player.tap(firstPickup);

    player.wait(2.8s);
    EXPECT_FALSE(director().isChangingScene());
    player.wait(0.7s);
    EXPECT_TRUE(isAtHome());
    EXPECT_EQ(savedGame("FoodNormal"), 1) << "the one that was taken in the last moment";
    // The outing's own field keeps its four pickups; the bonus stage must not touch that number.
    EXPECT_EQ(savedGame("ExistFoodNormal"), 4);
}

// Price and food belong together: a killed game shows either both the old items and 10 food, or no
// items and 10 + 3 = 13. A save that held just one of the two would fail in one of the checks.
TEST_F(BonusStage, ItsPriceIsSavedOnlyWithTheFoodThatItGathersWheneverTheGameIsKilled) {
    constexpr int FOOD = 10;
    constexpr std::size_t TAKEN = 3;
    struct Case {
        const char* moment;
        std::function<void()> play;
        bool paid;
    };
    const auto gather = [this] {
        player.wait(BONUS_CUT_IN);
        takePickups(TAKEN);
        player.wait(FLIGHT);
    };
    const Case cases[] = {
        {"in the cut-in", [this] { player.wait(1s); }, false},
        {"in the ten seconds", gather, false},
        {"after a trip to the background",
         [&] {
             gather();
             player.leaveApp();
             player.returnToApp();
         },
         true},
        {"at home",
         [&] {
             gather();
             // Stops at the first second that finds the game at home, so the kill comes soon after
             // the arrival.
             for (int second = 0; second < MOST_SECONDS_TO_HOME && !isAtHome(); ++second)
                 player.wait(1s);
         },
         true},
    };
    for (const auto& [moment, play, paid] : cases) {
        startBonus({.food = FOOD, .items = ITEM_NUM_PLAY_BONUSSTAGE});
        play();
        // The restart makes the game read its file again, so the values checked are the saved
        // ones.
        restart();
        EXPECT_EQ(gdm()->getItemBonusStage(), paid ? 0 : ITEM_NUM_PLAY_BONUSSTAGE) << moment;
        EXPECT_EQ(gdm()->getFoodNormal(), paid ? FOOD + static_cast<int>(TAKEN) : FOOD) << moment;
    }
}

// With 19 of 20 taken, two seconds pass without a refill. Once the last has landed, the field is
// empty for a moment and is full again 0.1 s later.
TEST_F(BonusStage, TheFieldRefillsOnlyOnceItIsEmpty) {
    startBonus();
    player.wait(BONUS_CUT_IN);
    takePickups(19);
    player.wait(2s);
    ASSERT_THAT(pickups(), SizeIs(1));
    takePickups(1);
    player.wait(FLIGHT);
    EXPECT_THAT(pickups(), IsEmpty());
    player.wait(0.1s);

    takePickups(20);
    player.wait(0.65s);
    EXPECT_THAT(pickups(), SizeIs(20));
    player.wait(12s);
    // Two full fields of 20; the wait before it runs past the end of the ten seconds, by which
    // time the food is saved.
    EXPECT_EQ(savedGame("FoodNormal"), 40);
}

TEST_F(BonusStage, EveryPartOfTheForestHasItsOwnPicture) {
    int background = 0;
    // The first stage of each part of the forest; the counter of backgrounds goes up by one with
    // each, so stage 4 expects "bg_bonus02.png".
    for (const int stage : {1, 4, 6, 9, 10, 11}) {
        startBonus({.stage = stage});
        player.wait(BONUS_CUT_IN + 1.1s);
        EXPECT_TRUE(screen::showsPicture(format("bg_bonus%02d.png", ++background))) << stage;
        EXPECT_TRUE(screen::showsPicture(format("bonus%02d_1.png", stage))) << stage;
        screenshot(format("bonus_%02d", stage));
    }
}

}
