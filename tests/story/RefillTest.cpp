/*
 * Starts without special food and checks the popup that offers a refill for items or for a video.
 * Tapping the food button with an empty stock opens that popup, which `open` and `askForMore` rely
 * on. The tests try the limits of both offers: too few items, a video that was already asked for,
 * and a stock that fills up while the popup is open.
 */
#include "core/GameDM.h"
#include "engine/widgets/Button.h"
#include "story/ExpLRecoverPop.h"
#include "story/StoryTest.h"

using namespace engine;

class Refill : public StoryTest {
protected:
    void open(int items) {
        // The cooldown of the video is about half an hour, so with a start an hour ago the video
        // is on offer.
        start({.specialFood = 0,
               .items = items,
               .keyValues = {{"GameTime", 1}, {"ExpStartTime", device.getWallClock() - 3600}}});
        askForMore();
    }

    void askForMore() { tapAndSettle(SPECIAL_FOOD); }

    // Hides the base class's `closeNotice` for these tests, to check as well that the close button
    // is not there from the beginning.
    void closeNotice() {
        EXPECT_TRUE(inPopup(CLOSE).empty());
        player.wait(1.5s);
        tapAndSettle(CLOSE);
    }

    auto videosAskedFor() {
        // Counts over all texts sent to the host, so the number does not begin anew when the popup
        // is opened again.
        return std::ranges::count(device.getHost().getTextsSentTo("VrkCallJava"), "ShowVideo_Exp");
    }
};

TEST_F(Refill, ThreeItemsRefillTheStockAndTwoDoNot) {
    open(2);
    tapAndSettle(Text::RefillWithItems);
    tapAndSettle(CLOSE);
    EXPECT_TRUE(isPlaying());
    EXPECT_EQ(savedGame("FoodSpecial1"), 0);

    // Three are taken, however many there are.
    for (const int items : {ITEM_NUM_RECOVERY_EXP_L, ITEM_NUM_RECOVERY_EXP_L + ITEM_NUM_PLAY_BONUSSTAGE}) {
        open(items);
        // The round before may be in this count, so only the difference is checked.
        const int sounds = countPlays("se_feast01.mp3");
        tapAndSettle(Text::RefillWithItems);
        EXPECT_EQ(savedGame("ItemBonusStage"), items - ITEM_NUM_RECOVERY_EXP_L) << items;
        EXPECT_EQ(savedGame("FoodSpecial1"), MAX_FOOD_SPECIAL);
        EXPECT_TRUE(screen::showsText(text(Text::Refilled)));
        EXPECT_EQ(countPlays("se_feast01.mp3"), sounds + 1);
        closeNotice();
        EXPECT_TRUE(isPlaying());
    }
}

TEST_F(Refill, TheVideoIsAskedForOnceAndStartsItsCooldown) {
    open(3);
    tap(Text::RefillWithVideo);
    tap(Text::RefillWithVideo);
    // Once the video has been asked for, the popup accepts neither a second request nor the items,
    // so all three items remain.
    tapAndSettle(Text::RefillWithItems);
    EXPECT_EQ(videosAskedFor(), 1);
    EXPECT_EQ(savedGame("ItemBonusStage"), 3);

    askForMore();
    // The last digit is left open, since a few seconds pass before the popup is back.
    EXPECT_THAT(screen::texts(), testing::Contains(testing::StartsWith("0:29:5")));
    tap(Text::RefillWithVideo);
    EXPECT_EQ(videosAskedFor(), 1);
    tap(Text::RefillWithItems);
    EXPECT_EQ(savedGame("FoodSpecial1"), MAX_FOOD_SPECIAL);
}

TEST_F(Refill, AStockThatHasFilledUpMeanwhileCostsNothing) {
    open(3);
    // Fills the stock behind the open popup, which therefore has to look again when a button is
    // tapped. Closing the notice returns to the popup, so the loop can try the second button
    // without reopening it.
    gdm()->setFoodSpecial(CharaType::A, MAX_FOOD_SPECIAL);
    for (const Text button : {Text::RefillWithItems, Text::RefillWithVideo}) {
        tapAndSettle(button);
        EXPECT_TRUE(screen::showsText(text(Text::AlreadyFull)));
        closeNotice();
    }
    EXPECT_EQ(savedGame("ItemBonusStage"), 3);
    EXPECT_EQ(videosAskedFor(), 0);
}

TEST_F(Refill, TheWaitShowsOnlyOnAnUnavailableVideoButton) {
    open(0);
    ExpLRecoverPop* popup = screen::find<ExpLRecoverPop>();
    // 3725 seconds are 3600 + 120 + 5, hence 1:02:05. The time is given once while the button is
    // available and again after it has been disabled, and only the second shows.
    popup->setWailMovieTime(3725);
    EXPECT_FALSE(screen::showsText("1:02:05"));
    popup->setMovieButtonEnabled(false);
    popup->setWailMovieTime(3725);
    EXPECT_TRUE(screen::showsText("1:02:05"));
    popup->setMovieButtonEnabled(true);
    EXPECT_FALSE(screen::showsText("1:02:05"));
}
