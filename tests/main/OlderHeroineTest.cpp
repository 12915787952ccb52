/*
 * Tests MainChara on her own, by calling her actions directly and advancing time. SetUp records
 * the three events she may post, and the tests read them from one list in order of arrival.
 * Durations are pinned from both sides: a check just before the expected moment finds nothing, and
 * one just after it finds the event.
 */
#include "config/Events.h"
#include "engine/Services.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Sprite.h"
#include "main/MainChara.h"
#include "main/MainScreenTest.h"

using namespace engine;

namespace {

/// Where she stands while she eats a food, and a portion of the special food.
constexpr Vec2 EATING_POINT{0, -168};
constexpr Vec2 FEAST_POINT{0, -288};

/// The simpler heroine, whom no screen shows: she stands on the title screen, which listens to none of her news.
class OlderHeroine : public MainScreen {
protected:
    void SetUp() override {
        startAtTitle();
        // Listening starts before she exists, so no event of hers can be missed.
        for (const char* news :
             {CUSTOM_EVENT_CHARA_END_EAT_SP_FOOD, CUSTOM_EVENT_CHARA_END_MOVE_CENTER, CUSTOM_EVENT_EVO_REPLACE_CHARA})
            events().listen(news, nullptr, [this, news](const Value&) { heard.emplace_back(news); });
        heroine = make<MainChara>();
        heroine->init(CharaType::A, 1);
        show(heroine);
    }

    /// Her one picture.
    const Sprite& body() const {
        // The name alone is not enough: the sprite must also hang directly under this heroine.
        for (const Sprite* sprite : screen::findAll<Sprite>())
            if (sprite->getPictureName().starts_with("miri0") && sprite->getParent() == heroine)
                return *sprite;
        ADD_FAILURE() << "She shows no picture";
        return *screen::findAll<Sprite>().front();
    }

    MainChara* heroine = nullptr;
    // It is never emptied during a test, so later checks see the earlier events too.
    std::vector<std::string> heard;
};

TEST_F(OlderHeroine, EatsByChangingHerPictureAtTheFixedEatingPoint) {
    EXPECT_EQ(body().getPictureName(), "miri011.png");
    EXPECT_EQ(body().getPosition(), MainChara::getCenterPoint());
    // Gives her two seconds to wander off, so that the eating point below is reached from wherever
    // she is.
    heroine->startRandomMove();
    player.wait(2s);

    heroine->eatAction1();
    EXPECT_EQ(countPlays(EATING_SOUND_1), 1);
    player.wait(0.05s);
    EXPECT_EQ(body().getPictureName(), "miri013.png");
    EXPECT_EQ(body().getPosition(), fromCenter(EATING_POINT));
    player.wait(0.5s);
    EXPECT_EQ(body().getPictureName(), "miri011.png");

    // The second call comes while the first portion is being eaten and must do nothing, so one
    // sound is heard.
    heroine->spEatAction();
    heroine->spEatAction();
    EXPECT_EQ(countPlays("se_feast01.mp3"), 1) << "one portion at a time";
    EXPECT_EQ(body().getPosition(), fromCenter(FEAST_POINT));
    EXPECT_EQ(body().getPictureName(), "miri014.png");
    player.wait(0.35s);
    EXPECT_EQ(body().getPictureName(), "miri015.png");
    // With the 0.35 s before, 1.15 s have passed and the meal is still on; 0.1 s later its end is
    // announced.
    player.wait(0.8s);
    EXPECT_THAT(heard, testing::IsEmpty());
    player.wait(0.1s);
    EXPECT_THAT(heard, testing::ElementsAre(CUSTOM_EVENT_CHARA_END_EAT_SP_FOOD));
    EXPECT_EQ(body().getPictureName(), "miri011.png");
}

TEST_F(OlderHeroine, WalksToTheCentreFlashesAndTakesHerNextStage) {
    heroine->startRandomMove();
    player.wait(20s);
    EXPECT_THAT(body().getPictureName(), testing::AnyOf("miri011.png", "miri012.png")) << "she walks or rests";

    // The walk takes one second: silence at 0.95 s, the event at 1.05 s.
    heroine->moveCenter();
    player.wait(0.95s);
    EXPECT_THAT(heard, testing::IsEmpty());
    player.wait(0.1s);
    EXPECT_THAT(heard, testing::ElementsAre(CUSTOM_EVENT_CHARA_END_MOVE_CENTER));
    EXPECT_EQ(body().getPosition(), MainChara::getCenterPoint());

    heroine->startFlash();
    player.wait(1.95s);
    // The one event is still the arrival at the centre; the flash ends after two seconds, between
    // 1.95 s and 2.05 s.
    EXPECT_EQ(heard.size(), 1U);
    player.wait(0.1s);
    EXPECT_EQ(heard.back(), CUSTOM_EVENT_EVO_REPLACE_CHARA);
    EXPECT_TRUE(body().isShowing()) << "the blinking ends with her shown";

    // The digits before the last one follow the stage: "miri011.png" at stage 1 becomes
    // "miri021.png" at stage 2.
    heroine->evolusion(2);
    EXPECT_EQ(body().getPictureName(), "miri021.png");
}

TEST_F(OlderHeroine, SpeaksWhenTappedAndNotAgainWithinASecond) {
    heroine->startRandomMove();
    player.nextFrame();
    // tapAction() expects a point in her own coordinates, so the scene position of her picture is
    // converted first.
    const Vec2 onHer = heroine->fromScene(screen::centerOf(body()));
    EXPECT_TRUE(heroine->tapAction(onHer));
    EXPECT_EQ(countPlays(SE_SPEAK), 1);
    EXPECT_NE(spokenLine(), "");
    player.wait(0.5s);
    heroine->tapAction(onHer);
    EXPECT_EQ(countPlays(SE_SPEAK), 1);
    player.wait(3s);
    EXPECT_EQ(spokenLine(), "") << "the balloon is gone after 2.8 s";
}

}
