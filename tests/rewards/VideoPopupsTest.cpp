/*
 * Checks when two video popups accept a touch: one arms its button again if no video is ready, the
 * other ignores its close button at first unless the advertisement reports its end. Weak handles
 * show when a popup is gone, since they then turn false.
 */
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Sprite.h"
#include "rewards/MovieAdPop.h"
#include "rewards/OwnInstPop.h"
#include "support/GameTest.h"

using namespace engine;

namespace {

constexpr const char* CLOSE = "pb_close.png";

using VideoPopups = GameTest;

TEST_F(VideoPopups, TheWatchButtonIsArmedAgainWhenNoVideoIsReady) {
    start();
    const Weak<MovieAdPop> popup = show(MovieAdPop::create());
    screenshot("video-question");
    tap(Text::WatchVideo);
    EXPECT_FALSE(popup->canTap());

    popup->movieEnabled();
    EXPECT_TRUE(popup->canTap());
    ASSERT_EQ(device.getMessageBoxes().size(), 1U);
    EXPECT_EQ(device.getMessageBoxes()[0].text, text(Text::VideoUnavailable));

    int posts = 0;
    events().listen("Closed", popup.get(), [&posts](const Value&) { ++posts; });
    popup->setEventName("Closed");
    popup->closePopEvent();
    settle();
    EXPECT_EQ(posts, 1);
    EXPECT_FALSE(popup);
}

TEST_F(VideoPopups, ANativeAdvertisementCannotBeClosedDuringItsFirstFourSeconds) {
    start();
    const Weak<OwnInstPop> popup = show(OwnInstPop::create());
    screenshot("native-ad");
    const Vec2 corner = screen::centerOf(*screen::findPicture(CLOSE));
    // The first tap comes at 3.7 seconds and must be ignored; 1.5 more make 5.2, past the four
    // seconds, so the same spot now closes the popup.
    player.wait(3.7s);
    player.tap(corner);
    player.wait(1.5s);
    ASSERT_TRUE(popup);
    player.tap(corner);
    settle();
    EXPECT_FALSE(popup);
}

TEST_F(VideoPopups, ANativeAdvertisementThatIsOverCanBeClosedAtOnce) {
    start();
    const Weak<OwnInstPop> popup = show(OwnInstPop::create());
    popup->nativeAdCompleted();
    settle();
    tap(CLOSE);
    settle();
    EXPECT_FALSE(popup);
}

}
