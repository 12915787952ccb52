#include "main/MainLayer.h"
#include "outing/SubLayer.h"
#include "rewards/HostTest.h"
#include "rewards/VrkESCLayer.h"
#include "rewards/Vrkmanager.h"
#include "story/EndingLayer.h"

using namespace engine;

namespace {

constexpr const char* YES = "Vrkres/VrkYESCoff.png";
constexpr const char* NO = "Vrkres/VrkNESCoff.png";
constexpr int FOOD = 5;
/// Enough frames for a quit to end the run.
constexpr auto QUITTING = 0.1s;

class BackKey : public HostTest {
protected:
    void start() { StoryTest::start({.food = FOOD}); }
    static std::size_t quitLayers() { return screen::findAll<VrkESCLayer>().size(); }
    /// Two releases, as a hasty thumb gives them.
    void pressBackTwice() {
        player.pressBack();
        player.pressBack();
        player.nextFrame();
    }
    void expectSavedAndEnded() {
        player.wait(QUITTING);
        EXPECT_FALSE(player.isRunning());
        EXPECT_EQ(savedGame("FoodNormal"), FOOD - 1);
    }
};

TEST_F(BackKey, TheGamesOwnQuestionComesOnceNoKeepsPlayingAndYesSavesAndEnds) {
    start();
    pressBackTwice();
    ASSERT_EQ(quitLayers(), 1U);
    screenshot("quit_layer");
    // Nothing under it can be touched.
    player.tap(fromCenter(BELOW_THE_BUTTONS));
    EXPECT_EQ(quitLayers(), 1U);
    tapAndSettle(NO);
    EXPECT_EQ(quitLayers(), 0U);
    EXPECT_TRUE(isPlaying());
    EXPECT_TRUE(player.isRunning());

    feedOnce();
    player.pressBack();
    ASSERT_EQ(quitLayers(), 1U);
    tap(YES);
    expectSavedAndEnded();
    EXPECT_EQ(countSent(COMMAND_QUIT), 0);
}

TEST_F(BackKey, AHostThatAsksForItselfIsAskedOnceAndItsAnswersAreTaken) {
    start();
    answer(HOST_ASKS_BEFORE_QUITTING);
    pressBackTwice();
    EXPECT_EQ(quitLayers(), 0U);
    EXPECT_EQ(countSent(COMMAND_QUIT), 1);
    // Staying: the next Back asks again.
    answer(HOST_STAYS);
    EXPECT_TRUE(isPlaying());
    pressBackTwice();
    EXPECT_EQ(countSent(COMMAND_QUIT), 2);

    feedOnce();
    answer(HOST_QUITS);
    expectSavedAndEnded();
}

TEST_F(BackKey, AQuitThatCannotReachTheHostLeavesTheKeyAlive) {
    start();
    answer(HOST_ASKS_BEFORE_QUITTING);
    device.getHost().setResult("VrkCallJava", std::nullopt);
    pressBackTwice();
    EXPECT_EQ(countSent(COMMAND_QUIT), 0);
    device.getHost().setResult("VrkCallJava", Value());
    player.pressBack();
    EXPECT_EQ(countSent(COMMAND_QUIT), 1);
}

TEST_F(BackKey, AQuestionLeftOnTheBonusStageDoesNotSilenceTheKeyAtHome) {
    StoryTest::start({.items = ITEM_NUM_PLAY_BONUSSTAGE});
    tapAndSettle(ITEMS);
    tapAndSettle(Text::PlayBonus);
    settle();
    ASSERT_NE(screen::find<SubLayer>(), nullptr);
    player.pressBack();
    ASSERT_EQ(quitLayers(), 1U);
    // The stage runs to its end under the question, and goes home.
    player.wait(BONUS_STAGE_TO_HOME);
    ASSERT_NE(screen::find<MainLayer>(), nullptr);
    EXPECT_EQ(quitLayers(), 0U);
    player.pressBack();
    EXPECT_EQ(quitLayers(), 1U);
}

TEST_F(BackKey, OnlyAScreenThatTheManagerKnowsAsks) {
    // Not on the title, before any screen has been built.
    startAtTitle();
    player.pressBack();
    EXPECT_EQ(quitLayers(), 0U);
    tapTitle();
    // The outing, which is built before the main screen goes.
    goOut();
    player.pressBack();
    ASSERT_EQ(quitLayers(), 1U);
    EXPECT_NE(screen::find<SubLayer>(), nullptr);
    tapAndSettle(NO);

    // Not on an ending, which replaces the main screen without taking its place.
    StoryTest::start({.stage = STAGE_NORMAL_A + 1, .experience = nearlyFull(STAGE_NORMAL_A + 1)});
    outgrowStage();
    ASSERT_NE(screen::find<EndingLayer>(), nullptr);
    pressBackTwice();
    EXPECT_EQ(quitLayers(), 0U);
    watchEnding(1);
    tapAndSettle(Text::RaiseSecond);
    settle();
    ASSERT_NE(screen::find<MainLayer>(), nullptr);
    player.pressBack();
    EXPECT_EQ(quitLayers(), 1U);
}

// The replay is pushed over the main screen, which stays the one that asks.
TEST_F(BackKey, DuringTheGallerysReplayTheQuestionWaitsOnTheMainScreen) {
    StoryTest::start();
    tapAndSettle(GALLERY);
    tapAndSettle(Text::OpeningTitle);
    player.pressBack();
    EXPECT_EQ(quitLayers(), 0U);
    readThrough(ParamLoader::getOpening());
    ASSERT_NE(screen::find<MainLayer>(), nullptr);
    EXPECT_EQ(quitLayers(), 1U);
    tapAndSettle(NO);
    EXPECT_TRUE(isPlaying());
}

}
