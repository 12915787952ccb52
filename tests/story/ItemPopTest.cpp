/*
 * Opens the item popup from the main screen and checks the two things it offers, the bonus stage
 * for items and the reward video. The price leaves the saved stock when the bonus stage begins and
 * not when the button is tapped, so the tests read the save on both sides of that moment.
 */
#include "story/ItemPop.h"

#include "config/Events.h"
#include "engine/input/EventDispatcher.h"
#include "engine/widgets/Button.h"
#include "rewards/VrkADVideoLayer.h"
#include "story/StoryTest.h"

using namespace engine;

class Items : public StoryTest {
protected:
    void open(const Progress& progress) {
        start(progress);
        tapAndSettle(ITEMS);
    }
};

TEST_F(Items, FiveOpenTheBonusStageAndFourDoNot) {
    open({.items = 4});
    EXPECT_TRUE(screen::showsText("4 " + text(Text::ItemUnit)));
    tapAndSettle(Text::PlayBonus);
    tapAndSettle(CLOSE);
    EXPECT_TRUE(isPlaying());
    EXPECT_EQ(savedGame("ItemBonusStage"), 4);

    open({.items = 5});
    tapAndSettle(Text::PlayBonus);
    EXPECT_TRUE(screen::showsPicture("bg_bonus01.png"));
    EXPECT_EQ(savedGame("ItemBonusStage"), 5) << "taken as the ten seconds begin";
    player.wait(BONUS_CUT_IN);
    EXPECT_EQ(savedGameAfterLeaving("ItemBonusStage"), 0);
}

TEST_F(Items, TwoTapsOnPlaySendThePriceOnceAndChargeNothing) {
    open({.items = 12});
    // With nobody to change the scene, the popup stays in reach.
    events().removeListeners(CUSTOM_EVENT_TRANS_BONUSSCENE);
    std::vector<int> prices;
    events().listen(CUSTOM_EVENT_TRANS_BONUSSCENE, nullptr,
                    [&prices](const Value& price) { prices.push_back(price.asInt()); });
    // Both taps reach the same popup, so exactly one price in the list means that the second was
    // ignored. With no bonus stage to take them, all 12 items are still there after leaving.
    tap(Text::PlayBonus);
    tap(Text::PlayBonus);
    EXPECT_THAT(prices, testing::ElementsAre(ITEM_NUM_PLAY_BONUSSTAGE));
    EXPECT_EQ(savedGameAfterLeaving("ItemBonusStage"), 12);
}

TEST_F(Items, TheVideoButtonWaitsOutItsCooldownAndThenLeadsToTheOffer) {
    // The cooldown began 290 seconds ago, and the text shows less than ten seconds to go. Eight
    // more, with the time that opening the popup took, outlast it.
    open({.keyValues = {{"GameTime", 1}, {"ItemStartTime", device.getWallClock() - 290}}});
    EXPECT_FALSE(screen::findButton(text(Text::GetItems))->isEnabled());
    EXPECT_THAT(screen::texts(), testing::Contains(testing::StartsWith("0:00:0")));
    player.wait(8s);
    tapAndSettle(Text::GetItems);
    EXPECT_EQ(screen::find<ItemPop>(), nullptr);
    EXPECT_NE(screen::find<VrkADVideoLayer>(), nullptr);
}
