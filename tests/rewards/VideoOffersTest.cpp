#include "engine/Services.h"
#include "engine/io/KeyValueStore.h"
#include "engine/widgets/Button.h"
#include "rewards/HostTest.h"
#include "rewards/VrkADVideoLayer.h"
#include "rewards/Vrkmanager.h"

using namespace engine;

namespace {

constexpr const char* CLOSE_OFFER = "Vrkres/VrkADCloseoff.png";
/// Longer ago than any cooldown lasts.
constexpr std::int64_t LONG_AGO = 2 * 3600;
/// Into the item video's cooldown of five minutes, and then past its end.
constexpr double INTO_THE_COOLDOWN = 100;
constexpr double PAST_THE_COOLDOWN = 200;
/// More than the refill video's half hour.
constexpr double MORE_THAN_HALF_AN_HOUR = 1900;

class VideoOffers : public HostTest {
protected:
    /// A player who has seen the offers before, with no cooldown running.
    Progress seasoned(const Progress& progress = {}) {
        Progress seasoned = progress;
        const std::int64_t longAgo = device.getWallClock() - LONG_AGO;
        seasoned.keyValues = {
            {"GameTime", 1}, {"ItemStartTime", longAgo}, {"ExpStartTime", longAgo}, {"InfoCharaStartTime", longAgo}};
        return seasoned;
    }
    void openItems() { tapAndSettle(ITEMS); }
    static const Button* itemVideoButton() { return screen::findButton(text(Text::GetItems)); }
    static bool showsCountdown(const std::string& time) { return screen::showsText(time); }
    static bool showsAnyCountdown() {
        return std::ranges::any_of(screen::texts(), [](const std::string& text) { return text.starts_with("0:0"); });
    }
    static std::int64_t storedItemStart() { return keyValueStore().getInteger("ItemStartTime"); }
    void awayFor(double seconds) {
        player.leaveApp();
        device.moveClock(seconds);
        player.returnToApp();
    }
};

TEST_F(VideoOffers, TheItemOfferClosesWithoutCostAndItsPlayStartsTheCooldown) {
    start(seasoned());
    const std::int64_t stored = storedItemStart();
    openItems();
    tapAndSettle(Text::GetItems);
    ASSERT_NE(screen::find<VrkADVideoLayer>(), nullptr);
    screenshot("item_offer");
    player.tap(fromCenter(BELOW_THE_BUTTONS));
    EXPECT_NE(screen::find<VrkADVideoLayer>(), nullptr) << "a tap beside its buttons";
    tapAndSettle(CLOSE_OFFER);
    EXPECT_EQ(screen::find<VrkADVideoLayer>(), nullptr);
    EXPECT_EQ(countSent(COMMAND_VIDEO_ITEM), 0);
    EXPECT_EQ(storedItemStart(), stored);
    openItems();
    EXPECT_TRUE(itemVideoButton()->isEnabled());

    tapAndSettle(Text::GetItems);
    tap(PLAY_VIDEO);
    EXPECT_EQ(storedItemStart(), device.getWallClock());
    settle();
    EXPECT_EQ(screen::find<VrkADVideoLayer>(), nullptr);
    EXPECT_EQ(countSent(COMMAND_VIDEO_ITEM), 1);
    EXPECT_EQ(countSent(COMMAND_VIDEO_INFO_CHARA), 0);
    openItems();
    EXPECT_FALSE(itemVideoButton()->isEnabled());
    EXPECT_TRUE(showsCountdown("0:04:58") || showsCountdown("0:04:57"));
    screenshot("item_popup_countdown");
}

TEST_F(VideoOffers, TheCooldownCountsOnAcrossARestartUntilTheWallClockHasEndedIt) {
    start(seasoned());
    openItems();
    tapAndSettle(Text::GetItems);
    tapAndSettle(PLAY_VIDEO);
    const std::int64_t played = storedItemStart();

    player.kill();
    device.moveClock(INTO_THE_COOLDOWN - static_cast<double>(device.getWallClock() - played));
    restart();
    openItems();
    player.nextFrame();
    EXPECT_FALSE(itemVideoButton()->isEnabled());
    // The screen was built a little after the hundredth second; whole seconds on either side may round apart.
    const auto left = static_cast<int>(Vrkmanager::getInstance()->itemCD - (device.getWallClock() - played));
    EXPECT_TRUE(std::ranges::any_of(std::array{left - 1, left, left + 1},
                                    [](int seconds) { return screen::showsText(Vrkmanager::formatTime(seconds)); }))
        << testing::PrintToString(screen::texts()) << " instead of about " << Vrkmanager::formatTime(left);

    player.kill();
    device.moveClock(PAST_THE_COOLDOWN);
    restart();
    openItems();
    player.nextFrame();
    EXPECT_TRUE(itemVideoButton()->isEnabled());
    EXPECT_FALSE(showsAnyCountdown());
}

// The countdown in memory stands still while the game is away; the wall clock has the last word. Less than the
// hour in which a portion of special food regrows.
TEST_F(VideoOffers, TimeAwayCountsAgainstTheRefillVideosHalfHour) {
    start(seasoned({.specialFood = 0}));
    tapAndSettle(SPECIAL_FOOD);
    tapAndSettle(Text::RefillWithVideo);
    EXPECT_EQ(countSent(COMMAND_VIDEO_EXP), 1);
    if (offers(CLOSE))
        tapAndSettle(CLOSE);
    ASSERT_TRUE(isPlaying());

    awayFor(MORE_THAN_HALF_AN_HOUR);
    goOut();
    goHome();
    tapAndSettle(SPECIAL_FOOD);
    const Button* video = screen::findButton(text(Text::RefillWithVideo));
    ASSERT_NE(video, nullptr);
    EXPECT_TRUE(video->isEnabled());
}

}
