/*
 * Delivers the host's codes to the game and checks what ends up in the save. On the usual path
 * answer() hands over a code and runs a frame, a paying code opens the reward window, confirm()
 * grants the reward, and items() reads the balance from the game file. The later tests move one of
 * these steps: the game is closed before the confirmation, the disk refuses the write, or the code
 * comes from another thread, in the background, or on a screen that cannot pay.
 */
#include "main/MainLayer.h"
#include "platform/headless/FaultyFileSystem.h"
#include "rewards/EndMovieAdPop.h"
#include "rewards/HostTest.h"
#include "story/EndExpLRecoverPop.h"

#include <thread>

using namespace engine;

namespace {

constexpr int GEMS = 2;
// Lower than MAX_FOOD_SPECIAL, so that a refill shows as a change.
constexpr int SPECIAL_FOOD_LEFT = 1;
constexpr int GEMS_AFTER_VIDEO = GEMS + ITEM_NUM_MOVIE_RECOVERY;
/// Below the reward window's button, on the window itself.
constexpr Vec2 BELOW_ITS_BUTTON{0, 400};
/// Into a special meal, which lasts three seconds.
constexpr auto INTO_THE_MEAL = 0.5s;
/// Far more than a meal, a story and an evolution take.
constexpr int MOST_SETTLES = 40;

class Rewards : public HostTest {
protected:
    // Hides the start() of StoryTest. Tests that need other progress have to name StoryTest::start
    // explicitly.
    void start() { StoryTest::start({.specialFood = SPECIAL_FOOD_LEFT, .items = GEMS}); }
    int items() const { return savedGame("ItemBonusStage"); }
};

TEST_F(Rewards, EachCodeOfTheHostPaysWhatItsVideoPromised) {
    struct Case {
        int code;
        bool window;
        int items;
        int specialFood;
    };
    // Codes 1 and 2 pay items and 4 refills the special food. Code 3 opens the window but grants
    // nothing, and the last four open no window at all.
    const Case cases[] = {{1, true, GEMS_AFTER_VIDEO, SPECIAL_FOOD_LEFT},
                          {2, true, GEMS_AFTER_VIDEO, SPECIAL_FOOD_LEFT},
                          {3, true, GEMS, SPECIAL_FOOD_LEFT},
                          {4, true, GEMS, MAX_FOOD_SPECIAL},
                          {0, false, GEMS, SPECIAL_FOOD_LEFT},
                          {7, false, GEMS, SPECIAL_FOOD_LEFT},
                          {98, false, GEMS, SPECIAL_FOOD_LEFT},
                          {100, false, GEMS, SPECIAL_FOOD_LEFT}};
    for (const auto& [code, window, items, specialFood] : cases) {
        start();
        answer(code);
        ASSERT_EQ(offersReward(), window) << code;
        if (window) {
            screenshot("reward_window");
            // It covers the screen until it is confirmed.
            player.tap(fromCenter(BELOW_ITS_BUTTON));
            EXPECT_TRUE(offersReward());
            confirm();
        }
        EXPECT_FALSE(offersReward()) << code;
        // Straight into the file, without waiting for the game to go to the background.
        EXPECT_EQ(savedGame("ItemBonusStage"), items) << code;
        EXPECT_EQ(savedGame("FoodSpecial1"), specialFood) << code;
        // The expected notice follows from the amounts in the case: code 4 leaves the items at
        // GEMS, so only the refill notice on the next line may be open.
        EXPECT_EQ(screen::find<EndMovieAdPop>() != nullptr, items > GEMS) << code;
        EXPECT_EQ(screen::find<EndExpLRecoverPop>() != nullptr, specialFood > SPECIAL_FOOD_LEFT) << code;
    }
}

TEST_F(Rewards, ARewardLeftUnconfirmedWhenTheGameIsClosedIsOfferedOnceAfterwards) {
    struct Case {
        int code;
        int items;
        int specialFood;
    };
    const Case cases[] = {{INFO_CHARA_VIDEO_WATCHED, GEMS_AFTER_VIDEO, SPECIAL_FOOD_LEFT},
                          {REFILL_VIDEO_WATCHED, GEMS, MAX_FOOD_SPECIAL},
                          {VIDEO_WITHOUT_REWARD, GEMS, SPECIAL_FOOD_LEFT}};
    for (const auto& [code, gems, specialFood] : cases) {
        start();
        answer(code);
        ASSERT_TRUE(offersReward());
        // No code is delivered again after this, so the window that follows can only come from
        // what was saved before the confirmation.
        restart();
        ASSERT_TRUE(offersReward()) << code;
        confirm();
        EXPECT_EQ(items(), gems) << code;
        EXPECT_EQ(savedGame("FoodSpecial1"), specialFood) << code;

        // A second restart shows that the confirmation also cleared the saved offer. If it had
        // not, the reward could be taken again.
        restart();
        EXPECT_FALSE(offersReward()) << code;
        EXPECT_EQ(items(), gems) << code;
    }
}

// A grant that the disk refused waits for the game file's next write to stop being offered. That write must not take
// away a reward that came in the meantime.
TEST_F(Rewards, AVideoWatchedWhileAnEarlierGrantWaitsForTheDiskIsStillOfferedOnce) {
    struct Case {
        // The code that arrives while the first grant is still only in memory. The amounts beside
        // it are the totals after both rewards.
        int second;
        int items;
        int specialFood;
    };
    const Case cases[] = {{ITEM_VIDEO_WATCHED, GEMS_AFTER_VIDEO + ITEM_NUM_MOVIE_RECOVERY, SPECIAL_FOOD_LEFT},
                          {REFILL_VIDEO_WATCHED, GEMS_AFTER_VIDEO, MAX_FOOD_SPECIAL}};
    auto disk = std::make_unique<FaultyFileSystem>();
    // The device takes ownership on the next line, so this reference is what still reaches the
    // disk to arm and disarm its faults.
    FaultyFileSystem& files = *disk;
    device.setFileSystem(std::move(disk));
    for (const auto& [second, gems, specialFood] : cases) {
        SCOPED_TRACE(second);
        start();
        answer(ITEM_VIDEO_WATCHED);
        // Nothing that the confirmation writes reaches the disk, as on one that is full.
        files.arm(FaultyFileSystem::Fault::Kill, 1);
        confirm();
        closeNotice();
        files.arm(FaultyFileSystem::Fault::None, 0);
        EXPECT_THAT(takeErrors(), testing::Not(testing::IsEmpty()));
        // A precondition for the rest: if the first grant had been written already, nothing would
        // be waiting when the second code arrives.
        ASSERT_EQ(items(), GEMS) << "the first grant is on the disk already";

        answer(second);
        ASSERT_TRUE(offersReward());
        // Leaving writes the game file, which brings the first grant to the disk while the second
        // is still unconfirmed. With item videos the balance goes from GEMS to GEMS plus one
        // recovery here, and to GEMS plus two after the restart and confirmation.
        player.leaveApp();
        ASSERT_EQ(items(), GEMS_AFTER_VIDEO);
        restart();
        ASSERT_TRUE(offersReward()) << "the second reward is lost";
        confirm();
        EXPECT_EQ(items(), gems);
        EXPECT_EQ(savedGame("FoodSpecial1"), specialFood);

        restart();
        EXPECT_FALSE(offersReward()) << "the second reward is paid twice";
        EXPECT_EQ(items(), gems);
    }
}

TEST_F(Rewards, TheLatestOfTwoCodesFromAnotherThreadIsTheOneThatPays) {
    for (const auto& [codes, gems] :
         {std::pair{std::array{VIDEO_WITHOUT_REWARD, INFO_CHARA_VIDEO_WATCHED}, GEMS_AFTER_VIDEO},
          {std::array{INFO_CHARA_VIDEO_WATCHED, VIDEO_WITHOUT_REWARD}, GEMS}}) {
        start();
        // Joining at once means that both codes have been delivered before the game runs its next
        // frame. The later one replaces the earlier, so a rewarding code followed by
        // VIDEO_WITHOUT_REWARD leaves the balance at GEMS.
        std::jthread([codes] {
            for (const int code : codes)
                deliverHostCallback("VrkCallC", {code});
        }).join();
        // Bounded at ten seconds, so a code that never arrives fails the test instead of hanging
        // it.
        ASSERT_TRUE(player.awaitOtherThreads(std::chrono::steady_clock::now() + 10s));
        confirm();
        EXPECT_FALSE(offersReward());
        EXPECT_EQ(items(), gems) << codes[0] << " then " << codes[1];
    }
}

TEST_F(Rewards, ACodeThatArrivesInTheBackgroundWaitsForThePlayer) {
    start();
    player.leaveApp();
    // answer() also runs a frame, but the app is in the background then. The frame after
    // returnToApp() is the one that gives the window its chance to open.
    answer(ITEM_VIDEO_WATCHED);
    player.returnToApp();
    player.nextFrame();
    confirm();
    EXPECT_EQ(items(), GEMS_AFTER_VIDEO);
}

TEST_F(Rewards, AVideoWatchedBeforeTheFirstMainScreenIsOfferedThere) {
    startAtTitle({.items = GEMS});
    // There is no main screen yet to pay the reward, so the code has to be kept until tapTitle()
    // has built one.
    answer(INFO_CHARA_VIDEO_WATCHED);
    tapTitle();
    ASSERT_TRUE(offersReward());
    confirm();
    EXPECT_EQ(items(), GEMS_AFTER_VIDEO);
}

TEST_F(Rewards, ARewardConfirmedOnTheOutingIsTakenOnceOnTheNextMainScreen) {
    start();
    goOut();
    answer(ITEM_VIDEO_WATCHED);
    confirm();
    EXPECT_FALSE(offersReward());
    // Confirming here only closes the window. The balance stays as it was, and the main screen
    // offers the reward again and pays it.
    EXPECT_EQ(items(), GEMS);

    goHome();
    ASSERT_TRUE(offersReward());
    confirm();
    EXPECT_EQ(items(), GEMS_AFTER_VIDEO);
    closeNotice();
    goOut();
    EXPECT_FALSE(offersReward());
    goHome();
    EXPECT_FALSE(offersReward());
    EXPECT_EQ(items(), GEMS_AFTER_VIDEO);
}

TEST_F(Rewards, ARewardLeftOnTheBonusStageWhenItEndsIsOfferedAtHome) {
    // Exactly the price of one bonus stage, so the balance is zero once it has been played and the
    // final check sees nothing but the reward.
    StoryTest::start({.items = ITEM_NUM_PLAY_BONUSSTAGE});
    tapAndSettle(ITEMS);
    tapAndSettle(Text::PlayBonus);
    settle();
    answer(ITEM_VIDEO_WATCHED);
    EXPECT_TRUE(offersReward());
    player.wait(BONUS_STAGE_TO_HOME);
    ASSERT_NE(screen::find<MainLayer>(), nullptr);
    ASSERT_TRUE(offersReward());
    confirm();
    EXPECT_EQ(items(), ITEM_NUM_MOVIE_RECOVERY);
}

TEST_F(Rewards, ARewardThatArrivesDuringAnEndingIsOfferedWhenItIsOver) {
    // One portion short of outgrowing the stage, so that outgrowStage() leads into the ending.
    StoryTest::start({.stage = STAGE_NORMAL_A + 1, .experience = nearlyFull(STAGE_NORMAL_A + 1), .items = GEMS});
    outgrowStage();
    answer(ITEM_VIDEO_WATCHED);
    EXPECT_FALSE(offersReward());
    watchEnding(1);
    tapAndSettle(Text::RaiseSecond);
    settle();
    ASSERT_NE(screen::find<MainLayer>(), nullptr);
    ASSERT_TRUE(offersReward());
    confirm();
    EXPECT_EQ(items(), GEMS_AFTER_VIDEO);
}

// Neither a special meal nor an evolution may be cut short: the thanks would stop them and start play again.
TEST_F(Rewards, TheWindowWaitsForAMealOrAnEvolutionToEnd) {
    // With 0 the meal is only a meal. With a nearly full stage the same meal also sets off the
    // evolution and its story.
    for (const int experience : {0, nearlyFull(1)}) {
        StoryTest::start({.experience = experience, .items = GEMS});
        tap(SPECIAL_FOOD);
        player.wait(INTO_THE_MEAL);
        answer(ITEM_VIDEO_WATCHED);
        // Each turn reads any story, closes any popup and lets the game settle, until the window
        // comes. The limit turns a window that never comes into a failure below rather than an
        // endless loop.
        for (int waits = 0; waits < MOST_SETTLES && !offersReward(); ++waits) {
            if (offers(Text::Next))
                readToLastPage(ParamLoader::getStoryTextList(CharaType::A, 2));
            if (offers(CLOSE))
                tap(CLOSE);
            settle();
        }
        ASSERT_TRUE(offersReward()) << experience;
        EXPECT_TRUE(isPlaying()) << "it came before play had resumed";
        confirm();
        EXPECT_EQ(items(), GEMS_AFTER_VIDEO);
        closeNotice();
        EXPECT_TRUE(isPlaying());
        player.leaveApp();
        // From experience 0 the stage stays 1 and the meal's experience is kept. From a nearly
        // full stage it becomes 2 and the experience starts again at 0, which is what the next
        // line compares.
        EXPECT_EQ(savedMain("CharaStageNow1"), experience == 0 ? 1 : 2);
        EXPECT_EQ(savedGame("Experience1") == 0, experience != 0);
    }
}

}
