/*
 * Plays the outing: gathering pickups by tap or drag, bringing them home, and finding them regrown
 * after time in the field or away from it. The pickups in sight are counted as nodes, the gathered
 * food is read from the counter on the screen, and both are compared with the saved game after the
 * way home. Other tests cover the pictures of the stages, the switches, and the videos that lead
 * home or back to play.
 */
#include "config/Events.h"
#include "config/Sounds.h"
#include "config/Switches.h"
#include "engine/base/Log.h"
#include "outing/FieldTest.h"
#include "rewards/EndMovieAdPop.h"

using namespace engine;
using testing::Contains;
using testing::Not;
using testing::SizeIs;

namespace {

class Outing : public FieldTest {
protected:
    void startOut(const Progress& progress = {}) {
        start(progress);
        goOut();
    }
    /// Lets time pass with the game closed, and comes back to the field.
    void stayAway(double seconds) {
        // Goes home first, which saves the field, and only then closes the game and moves the
        // clock. The trips take a few seconds themselves, so the field sees a little more than the
        // given time pass.
        goHome();
        player.kill();
        device.moveClock(seconds);
        restart();
        goOut();
    }
};

TEST_F(Outing, ATappedPickupFliesToTheCounterAndIsBroughtHome) {
    startOut({.food = 7});
    EXPECT_EQ(music(), "bgm_out.mp3");
    const std::vector<Vec2> places = pickupPlaces();
    ASSERT_THAT(places, SizeIs(20));
    // The grid has rows of four, 100 points apart, so index 7 ends the second row and index 19 the
    // fifth.
    EXPECT_EQ(places[0], fromCenter({-160, 172}));
    EXPECT_EQ(places[7], fromCenter({170, 72}));
    EXPECT_EQ(places[19], fromCenter({230, -228}));

    player.tap(fromCenter({0, 400}));
    player.tap(places[5]);
    // The second tap hits a pickup that is already flying and must not count again: the counter
    // goes from 7 to 8 and one sound plays.
    player.tap(places[5]);
    player.wait(0.45s);
    // After 0.45 s the pickup has reached the counter's place but is not yet added; at 0.55 s it
    // is.
    EXPECT_LT((pickupPlaces()[5] - fromCenter({-208, -418})).length(), 1);
    EXPECT_TRUE(screen::showsText("7"));
    player.wait(0.1s);
    EXPECT_TRUE(screen::showsText("8"));
    EXPECT_THAT(pickupPlaces(), testing::AllOf(SizeIs(19), Not(Contains(places[5]))));
    EXPECT_EQ(countPlays(SE_OUT_ESA), 1);

    goHome();
    EXPECT_TRUE(isAtHome());
    EXPECT_EQ(savedGame("FoodNormal"), 8);
    EXPECT_EQ(savedGame("ExistFoodNormal"), 19);
}

TEST_F(Outing, ADragTakesEveryPickupThatItCrosses) {
    startOut();
    const Vec2 counterHome = screen::findPicture("main_ui_get.png")->getPosition();
    // The line runs along the third row, at a height of -28, so it crosses exactly its four
    // pickups.
    player.drag(fromCenter({-300, -28}), fromCenter({300, -28}));
    player.wait(0.1s);
    screenshot("outing_drag");
    player.wait(1s);
    EXPECT_TRUE(screen::showsText("4"));
    EXPECT_THAT(pickups(), SizeIs(16));
    // By now the counter must be back in its own place, whatever it did as the food arrived.
    EXPECT_EQ(screen::findPicture("main_ui_get.png")->getPosition(), counterHome);
}

TEST_F(Outing, PickupsStillInFlightAtLeavingAreCountedOnce) {
    startOut();
    takePickups(1);
    player.wait(0.4s);
    // At leaving, one pickup is at 0.4 s of its flight and the other has just been tapped. Both
    // must be saved as gathered and gone from the field, 20 - 2 = 18, and not be added a second
    // time on return.
    player.tap(pickupPlaces().back());
    goHome();
    EXPECT_EQ(savedGame("FoodNormal"), 2);
    EXPECT_EQ(savedGame("ExistFoodNormal"), 18);
    goOut();
    EXPECT_TRUE(screen::showsText("2"));
}

TEST_F(Outing, TheFirstPickupRegrowsAfter18SecondsAndTheRestEvery9) {
    startOut();
    takePickups(3);
    player.wait(17.5s);
    EXPECT_THAT(pickups(), SizeIs(17));
    player.wait(1s);
    EXPECT_THAT(pickups(), SizeIs(18));
    player.wait(8s);
    EXPECT_THAT(pickups(), SizeIs(18));
    player.wait(1s);
    EXPECT_THAT(pickups(), SizeIs(19));

    takePickups(1);
    // By the old count two more would have been due in this time, at 36 s and 45 s. The collection
    // cancels them.
    player.wait(17.5s);
    EXPECT_THAT(pickups(), SizeIs(18)) << "a collection starts the wait anew";
    // 47.5 s after the last collection both missing pickups are back, and the field stays at its
    // full 20.
    player.wait(30s);
    EXPECT_THAT(pickups(), SizeIs(20));
}

TEST_F(Outing, PickupsRegrowWhileTheGameIsClosedAndStayUntilTheyAreTaken) {
    // Today, from before the end of 31 bits to after it, and later.
    for (const std::int64_t second : {device.getWallClock(), FIRST_SECOND_BEYOND_31_BITS - 30, SECOND_IN_2039}) {
        SCOPED_TRACE(second);
        setClock(second);
        startOut();
        takePickups(17);
        stayAway(50);
        // Three were left, and five of the six periods each bring one: 3 + 5 = 8.
        EXPECT_THAT(pickups(), SizeIs(8)) << "some 55 seconds are six periods, of which the first is barren";
        goHome();
        goOut();
        // Leaving and coming back must not pay out the same periods again.
        EXPECT_THAT(pickups(), SizeIs(8));

        takePickups(1);
        stayAway(0);
        EXPECT_THAT(pickups(), SizeIs(7));
        // An hour would bring far more than are missing, so this checks that growth stops at a
        // full field.
        stayAway(3600);
        EXPECT_THAT(pickups(), SizeIs(20));
    }
}

// With the last collection an hour in the future, nothing grows. Taking one more leaves 11 and
// sets the time anew, so 19 s later there are 12 again.
TEST_F(Outing, AClockSetBackGrowsNothingUntilTheNextCollection) {
    startOut();
    takePickups(8);
    stayAway(-3600);
    player.wait(30s);
    EXPECT_THAT(pickups(), SizeIs(12));
    takePickups(1);
    player.wait(19s);
    EXPECT_THAT(pickups(), SizeIs(12));
    EXPECT_TRUE(screen::showsText("9"));
}

// The first pickup has landed, and the second is in the air when the game goes to the background.
// In 60 s both places regrow, so the end of the old flight must add its food without removing the
// new pickup.
TEST_F(Outing, APickupThatRegrowsWhileItsFlightIsFrozenIsCountedAndStays) {
    startOut();
    takePickups(1);
    player.wait(0.8s);
    takePickups(1);
    player.leaveApp();
    device.moveClock(60);
    player.returnToApp();
    player.wait(2s);
    EXPECT_THAT(pickups(), SizeIs(20));
    EXPECT_TRUE(screen::showsText("2"));
}

TEST_F(Outing, TheCounterStopsAt9999) {
    startOut({.food = 9998});
    // Three taken from 9998 would make 10001, so the counter and the saved number must both stop
    // at 9999.
    takePickups(3);
    player.wait(FLIGHT);
    EXPECT_TRUE(screen::showsText("9999"));
    screenshot("outing_full");
    goHome();
    EXPECT_EQ(savedGame("FoodNormal"), 9999);
}

TEST_F(Outing, TheAlternativeCollectionShowsTheThirdPictureAndFliesToTheBottom) {
    const ScopedValue alternative(ESA_ANIMATION_TYPE, 2);
    startOut();
    // The pointer is kept because the same node is looked at in flight and again after it has
    // regrown.
    const Sprite* pickup = pickups().front();
    takePickups(1);
    player.wait(0.15s);
    EXPECT_EQ(pickup->getPictureName(), "pickup01_3.png");
    screenshot("outing_alternative");
    player.wait(0.3s);
    EXPECT_EQ(pickup->getPictureName(), "pickup01_3.png");
    EXPECT_EQ(pickup->getPosition(), (Vec2{fromCenter().x + 130, 150}));
    player.wait(19s);
    EXPECT_TRUE(screen::showsText("1"));
    EXPECT_THAT(pickups(), SizeIs(20));
    // Regrown, the pickup must not keep the picture of its last collection.
    EXPECT_NE(pickup->getPictureName(), "pickup01_3.png");
}

TEST_F(Outing, EveryStageHasItsFieldAndItsFood) {
    // The entry at stage - 1 is the background's number, for example 2 for stages 4 and 5. at()
    // throws if a stage has no entry.
    constexpr std::array BACKGROUNDS{1, 1, 1, 2, 2, 3, 3, 3, 4, 5, 6};
    for (int stage = 1; stage <= STAGE_ALL_A; ++stage) {
        startOut({.stage = stage, .food = stage * 11});
        EXPECT_TRUE(screen::showsPicture(format("bg_out%02d.png", BACKGROUNDS.at(stage - 1)))) << stage;
        EXPECT_TRUE(screen::showsPicture(format("pickup%02d_1.png", stage))) << stage;
        screenshot(format("outing_%02d", stage));
    }
}

TEST_F(Outing, TheFieldFollowsTheHeroineThatTheSwitchNames) {
    // With 0 the higher of the two stages decides (3 and 5 give 5, 6 and 5 give 6), with 1 the
    // first heroine's, with 2 the second's.
    for (const auto& [leader, stageA, stageB, shown] :
         std::vector<std::array<int, 4>>{{0, 3, 5, 5}, {0, 6, 5, 6}, {1, 3, 5, 3}, {2, 6, 5, 5}}) {
        const ScopedValue sync(ESA_STAGE_CHARA_SYNC, leader);
        startOut({.stage = stageA, .main = {{"CharaStageNow2", stageB}}});
        EXPECT_TRUE(screen::showsPicture(format("pickup%02d_1.png", shown))) << leader;
    }
}

TEST_F(Outing, OnlyTheFirstOutingWritesTheMainFileOnEntry) {
    startOut({.main = {{"InitializePlay", 0b001}}});
    // The first outing sets bit 0b100 and keeps the bit that was there.
    EXPECT_EQ(savedMain("InitializePlay"), 0b101);
    goHome();
    tap("main_ui_out.png");
    // The file is deleted while the second outing is still being entered; if the entry wrote it,
    // it would exist again after settle().
    std::filesystem::remove(pathOf(MAIN_FILE));
    settle();
    EXPECT_FALSE(std::filesystem::exists(pathOf(MAIN_FILE)));
}

// The request for the bonus stage comes after the way home has begun and must be ignored.
TEST_F(Outing, OnlyTheFirstWayOutIsTaken) {
    startOut();
    auto* outing = screen::find<SubLayer>();
    tapHome();
    outing->transBonusScene();
    player.wait(2s);
    EXPECT_TRUE(isAtHome());
}

TEST_F(Outing, AWatchedVideoBringsGemsAndItsThanksLeadHome) {
    startOut({.items = 1});
    events().post(CUSTOM_EVENT_MOVIEAD_ENABLED_TO_SUBLAYER);
    // The time is saved when the event arrives, before the video has been reported as watched.
    EXPECT_EQ(savedGame("MovieAdTime02"), device.getWallClock());
    auto* outing = screen::find<SubLayer>();
    outing->closeMovieAdPop();
    outing->movieAdCompleted(true);
    player.wait(2s);
    auto* thanks = screen::find<EndMovieAdPop>();
    ASSERT_NE(thanks, nullptr);
    thanks->startClosePopup();
    player.wait(2s);
    EXPECT_TRUE(isAtHome());
    // The one item at the start and three for the video.
    EXPECT_EQ(savedGame("ItemBonusStage"), 4);
}

// The event marks the next completed video as the ad character's, and the mark holds for one
// completion. Watched or broken off, a marked video leaves the player on the field; the last call
// comes without a mark and leads home.
TEST_F(Outing, TheAdCharactersVideoKeepsThePlayerOnTheField) {
    startOut({.items = 1});
    auto* outing = screen::find<SubLayer>();
    events().post(CUSTOM_EVENT_MOVIEAD_ENABLED_TO_ADCHARA_SUB);
    outing->movieAdCompleted(true);
    player.wait(2s);
    screen::find<EndMovieAdPop>()->startClosePopup();
    player.wait(2s);
    events().post(CUSTOM_EVENT_MOVIEAD_ENABLED_TO_ADCHARA_SUB);
    outing->movieAdCompleted(false);
    player.wait(2s);
    ASSERT_FALSE(isAtHome());

    outing->movieAdCompleted(false);
    settle();
    EXPECT_TRUE(isAtHome());
    // One of the three completions was a watched video, so three items were added once: 1 + 3 = 4.
    EXPECT_EQ(savedGame("ItemBonusStage"), 4);
    EXPECT_EQ(savedGame("AdCharaTimerLongFlgOut"), 1);
}

}
