/*
 * Runs the visitor's timetable in simulated time: his walk in, his stay, his departure and his
 * cooldown, and then what shortens or blocks it, such as a tap, a popup, a cancel event, an outing
 * or an open hint. The tests find him through place(), which reads his sprite out of the scene
 * tree, and compare that with standingPlace(). Waits add up from start(), so changing one moves
 * every later check in the same test.
 */
#include "config/Events.h"
#include "config/Sounds.h"
#include "config/Switches.h"
#include "engine/input/EventDispatcher.h"
#include "framework/QXBasePopup.h"
#include "outing/FieldTest.h"
#include "rewards/InfoCharaController.h"
#include "rewards/VrkADLayerForChara.h"

using namespace engine;

namespace {

/// From the first main screen until he stands.
constexpr auto FIRST_ARRIVAL = 36s;

class InfoCharacter : public FieldTest {
protected:
    InfoCharacter() { player.setFrameTime(0.05s); }

    static Vec2 standingPlace() { return fromCenter({-187, -168}); }
    static InfoCharaController& controller() { return *screen::find<InfoCharaController>(); }
    static bool isOffering() { return screen::find<VrkADLayerForChara>() != nullptr; }

    /// Nothing while he is out of sight.
    static std::optional<Vec2> place() {
        // His picture hangs two levels below the controller, so the grandparent decides. The first
        // match wins, and each sprite on the screen needs a parent for the chain to hold.
        for (const Sprite* sprite : screen::findAll<Sprite>())
            if (dynamic_cast<InfoCharaController*>(sprite->getParent()->getParent()) != nullptr)
                return sprite->getPosition();
        return std::nullopt;
    }

    void startWithVisitor() {
        start();
        player.wait(FIRST_ARRIVAL);
        // A failed ASSERT ends only this helper, and the calling test still goes on.
        ASSERT_EQ(place(), standingPlace());
    }
    void openSettings() {
        events().post(CUSTOM_EVENT_POP_SETTING_OPEN);
        settle();
    }
    void closePopup() {
        screen::find<QXBasePopup>()->startClosePopup();
        settle();
    }
    void comeAndGoAndComeBack();
};

TEST_F(InfoCharacter, ComesAfterHalfAMinuteStaysForTwoAndReturnsAfterHisCooldown) {
    // The second pass starts beyond January 2038, where a signed 32-bit count of seconds runs out.
    for (const std::int64_t second : {device.getWallClock(), SECOND_IN_2039}) {
        SCOPED_TRACE(second);
        setClock(second);
        comeAndGoAndComeBack();
    }
}

// Adding up the waits: absent at 30 s, walking in at 33, standing at 36 and still at 152, walking
// off to the right at 156, absent at 308, and standing again at 315.
void InfoCharacter::comeAndGoAndComeBack() {
    start();
    player.wait(30s);
    EXPECT_EQ(place(), std::nullopt);
    player.wait(3s);
    ASSERT_NE(place(), std::nullopt);
    player.tap(*place());
    EXPECT_FALSE(isOffering()) << "he is still walking";

    player.wait(3s);
    screenshot("info_chara");
    player.wait(116s);
    EXPECT_EQ(place(), standingPlace());
    player.wait(4s);
    ASSERT_NE(place(), std::nullopt);
    EXPECT_GT(place()->x, standingPlace().x);
    screenshot("info_chara_leaving");

    player.wait(152s);
    EXPECT_EQ(place(), std::nullopt);
    player.wait(7s);
    EXPECT_EQ(place(), standingPlace());
}

TEST_F(InfoCharacter, ATapOpensHisOfferAndSendsHimAwayEvenAcrossARestart) {
    startWithVisitor();
    player.tap(standingPlace() + Vec2{0, 300});
    EXPECT_FALSE(isOffering());
    player.tap(standingPlace());
    ASSERT_TRUE(isOffering());
    player.wait(1s);
    EXPECT_GT(place()->x, standingPlace().x);
    screenshot("info_chara_offer");
    tap("播放视频");
    EXPECT_THAT(device.getHost().getTextsSentTo("VrkCallJava"), testing::Contains("ShowVideo_InfoChara"));

    restart();
    // A first arrival takes at most 36 s, so his absence at 140 s shows that the cooldown begun by
    // the tap outlived the restart. He is back by 152 s.
    player.wait(140s);
    EXPECT_EQ(place(), std::nullopt);
    player.wait(12s);
    EXPECT_EQ(place(), standingPlace());
}

TEST_F(InfoCharacter, ComesStraightBackToARebuiltScreenButNeverToTheOuting) {
    startWithVisitor();
    goOut();
    int counts = 0;
    events().listen(CUSTOM_EVENT_COUNT_POP_INFO, screen::find<SubLayer>(), [&counts](const Value&) { ++counts; });
    player.wait(160s);
    EXPECT_EQ(place(), std::nullopt);
    EXPECT_EQ(counts, 0);
    goHome();
    // Five seconds are far too few for a fresh arrival, so the 160 s spent on the outing must have
    // counted towards his return.
    player.wait(5s);
    EXPECT_EQ(place(), standingPlace());
}

TEST_F(InfoCharacter, LeavesAPlayerAloneWhoHasAHintToFollow) {
    for (const char* hint : {"ShowAttention", "ShowSerifAttention"}) {
        start({.main = {{hint, 0}}});
        player.wait(FIRST_ARRIVAL);
        EXPECT_EQ(place(), std::nullopt) << hint;
    }
}

TEST_F(InfoCharacter, TurnedAwayByAPopupHeComesOnlyIfAVideoIsReady) {
    start();
    openSettings();
    player.wait(FIRST_ARRIVAL);
    closePopup();
    player.wait(10s);
    EXPECT_EQ(place(), std::nullopt);

    // Closing a popup did not bring him within 10 s above. With this switch on, the same opening
    // and closing does so within 4 s.
    const ScopedValue ready(VISITOR_VIDEO_READY, true);
    openSettings();
    closePopup();
    player.wait(4s);
    EXPECT_EQ(place(), standingPlace());
}

TEST_F(InfoCharacter, CancelledOnHisWayInHeWalksOnAndOut) {
    start();
    // At 33 s he is in sight but still walking. The cancel does not remove him: he passes his
    // place, ignores the tap and is gone 3 s later.
    player.wait(33s);
    events().post(CUSTOM_EVENT_ADCHARA_INFOCHARA_SHOW_CANCEL);
    player.wait(3s);
    ASSERT_NE(place(), std::nullopt);
    EXPECT_GT(place()->x, standingPlace().x);
    player.tap(*place());
    EXPECT_FALSE(isOffering());
    player.wait(3s);
    EXPECT_EQ(place(), std::nullopt);
}

TEST_F(InfoCharacter, HisPopupClosesWhenHisTimeIsUp) {
    startWithVisitor();
    controller().checkShowPopup();
    settle();
    EXPECT_EQ(countPlays(SE_INFO_CHARA_A), 1);
    // He has stood since about 36 s, so the popup is still open near 146 s and must be gone by 161
    // s, along with him.
    player.wait(110s);
    EXPECT_NE(screen::find<QXBasePopup>(), nullptr);
    player.wait(15s);
    EXPECT_EQ(screen::find<QXBasePopup>(), nullptr);
    EXPECT_EQ(place(), std::nullopt);
}

TEST(InfoCharacterLooks, TheTwoCousinsAreRare) {
    // The limit itself belongs to the common look: 0.97 gives 0, and the slightly larger 0.9700001
    // gives 1.
    for (const auto& [draw, index] : std::map<float, int>{{0.0F, 0}, {0.97F, 0}, {0.9700001F, 1}, {0.996F, 2}})
        EXPECT_EQ(InfoCharaController::getIndexOfDraw(draw), index) << draw;
}

}
