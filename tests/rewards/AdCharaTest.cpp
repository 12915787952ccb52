/*
 * Lets time run frame by frame and notes when the advertising character appears, which pictures he
 * goes through and what ends his show. waitForHim and watch both read him through frame(), where 0
 * stands for hidden. He comes after a wait that has to be started on the controller, or at once
 * when the video popup closes.
 */
#include "config/Events.h"
#include "config/Sounds.h"
#include "config/Switches.h"
#include "engine/input/EventDispatcher.h"
#include "outing/FieldTest.h"
#include "rewards/AdCharaController.h"

using namespace engine;

namespace {

class AdCharacter : public FieldTest {
protected:
    AdCharacter() { player.setFrameTime(0.05s); }

    static Vec2 hisPlace() { return fromCenter({218, 362}); }
    static AdCharaController& controller() { return *screen::find<AdCharaController>(); }

    /// The number of the picture that shows; 0 while he is hidden.
    static int frame() {
        for (int number = 1; number <= MAX_AD_CHARA_ANIME_KOMA; ++number)
            if (screen::showsPicture("ad_chara_A_01_" + std::to_string(number) + ".png"))
                return number;
        return 0;
    }
    /// The whole seconds until he shows; nothing if he does not within the limit.
    std::optional<int> waitForHim(std::chrono::seconds limit) {
        // The clock counts whole seconds, so the answer can be one off; isAbout allows for that.
        const std::int64_t began = device.getWallClock();
        while (frame() == 0 && device.getWallClock() - began < limit.count())
            player.wait(0.25s);
        return frame() == 0 ? std::nullopt : std::optional<int>(device.getWallClock() - began);
    }
    /// Every change of picture in that time, as digits.
    std::string watch(std::chrono::seconds time) {
        std::string seen = std::to_string(frame());
        // Steps of 0.1 s cover two frames of 0.05 s. A picture that stays is written once: 1, 1,
        // 2, 2, 0 becomes 120.
        for (auto left = 1.0s * time.count(); left > 0s; left -= 0.1s) {
            player.wait(0.1s);
            if (const std::string now = std::to_string(frame()); !seen.ends_with(now))
                seen += now;
        }
        return seen;
    }
};

auto isAbout(int seconds) {
    return testing::Optional(testing::AllOf(testing::Ge(seconds - 1), testing::Le(seconds + 1)));
}

TEST_F(AdCharacter, StaysAwayUntilAVideoIsReadyWhichHeAsksEveryTenSeconds) {
    start();
    controller().setTimerShort();
    EXPECT_EQ(waitForHim(123s), std::nullopt);
    EXPECT_FALSE(controller().touchBegan(hisPlace()));

    const ScopedValue ready(VISITOR_VIDEO_READY, true);
    // The short wait of 90 s is over and the question comes again every ten: after 123 s the next
    // one falls at 130, seven seconds on.
    EXPECT_THAT(waitForHim(20s), isAbout(7));
    EXPECT_TRUE(controller().touchBegan(hisPlace()));
    EXPECT_FALSE(controller().touchBegan(fromCenter()));
    player.wait(1s);
    screenshot("ad_chara_main");
}

TEST_F(AdCharacter, ShowsThreeTimesAndComesAgainAfterTheShortWait) {
    const ScopedValue ready(VISITOR_VIDEO_READY, true);
    start();
    goOut();
    EXPECT_EQ(waitForHim(20s), std::nullopt) << "no wait has been started";
    controller().setTimerLong();
    EXPECT_THAT(waitForHim(700s), isAbout(600));
    EXPECT_EQ(watch(9s), "123456701234567012345670");
    // The short wait had already begun within the nine watched seconds, so a little less than 90 s
    // is left.
    EXPECT_THAT(waitForHim(100s), isAbout(89));
    player.wait(1s);
    screenshot("ad_chara_outing");
}

TEST_F(AdCharacter, FollowsTheSwitchesForHisWaitAndHisPauses) {
    const ScopedValue ready(VISITOR_VIDEO_READY, true);
    const ScopedValue quick(DEBUG_AD_CHARA_TIME, true);
    const ScopedValue stays(AD_CHARA_ANIME_HIDE_EACH, false);
    start();
    controller().setTimerShort();
    EXPECT_THAT(waitForHim(100s), isAbout(60));
    // Without hiding between the passes 7 is followed directly by 1, and 0 comes once, after the
    // third pass.
    EXPECT_EQ(watch(9s), "1234567123456712345670");
}

TEST_F(AdCharacter, WaitsForAStoppedGameAndIsEndedByACancelOrByHisOffer) {
    const ScopedValue ready(VISITOR_VIDEO_READY, true);
    start();
    goOut();
    controller().setTimerShort();
    controller().setEnabled(false);
    EXPECT_EQ(waitForHim(100s), std::nullopt);
    // Closing the popup starts the show at once instead of beginning a wait.
    screen::find<SubLayer>()->closeMovieAdPopAtAdChara();
    EXPECT_EQ(frame(), 1);

    player.wait(2.5s);
    events().post(CUSTOM_EVENT_ADCHARA_INFOCHARA_SHOW_CANCEL);
    EXPECT_THAT(waitForHim(100s), isAbout(90)) << "cancelled between two passes";

    int offers = 0;
    events().listen(CUSTOM_EVENT_SHOW_MOVIEADPOP_FROM_ADCHARA_SUB, &controller(), [&](const Value&) { ++offers; });
    controller().checkShowPopup();
    EXPECT_EQ(watch(5s), "0");
    EXPECT_EQ(offers, 1);
    EXPECT_EQ(countPlays(SE_AD_CHARA_A), 1);
}

}
