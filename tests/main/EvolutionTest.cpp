#include "config/Events.h"
#include "engine/Services.h"
#include "engine/input/EventDispatcher.h"
#include "main/MainChara2.h"
#include "main/MainLayer.h"
#include "main/MainScreenTest.h"
#include "main/PartsBody.h"
#include "main/WalkerBody.h"
#include "rewards/InfoCharaController.h"
#include "rewards/VrkRewardWindow.h"
#include "story/ListPopup.h"
#include "story/StoryPopup.h"

#include <set>

using namespace engine;

namespace {

class Evolution : public MainScreen {
protected:
    /// She is one food short of her next stage, and is given it.
    void feedLastFood(Progress progress) {
        progress.experience = maxExp(progress.stage) - normalGain(progress.stage);
        progress.food = std::max(progress.food, 1);
        start(progress);
        player.tap(foodButton());
    }

    static bool standsAtCenter() { return (body().getPosition() - MainChara2::getCenterPoint()).length() < 1; }
    /// What of play shows, which an evolution keeps away until her story.
    static std::set<std::string> playThatShows() {
        const auto isVisitor = [](const Node* node) {
            for (; node != nullptr; node = node->getParent())
                if (dynamic_cast<const InfoCharaController*>(node) != nullptr)
                    return true;
            return false;
        };
        std::set<std::string> shows;
        if (std::ranges::any_of(screen::findAll<Sprite>(), isVisitor))
            shows.insert("a visitor");
        if (screen::find<VrkRewardWindow>() != nullptr)
            shows.insert("the reward window");
        if (screen::find<ListPopup>() != nullptr)
            shows.insert("the list");
        if (stockPicture() != format("main_ui_EXP_up_%d.png", MAX_FOOD_SPECIAL))
            shows.insert("a special meal");
        if (isPlaying())
            shows.insert("play");
        return shows;
    }
};

TEST_F(Evolution, ItRunsOnItsTimelineUnderTheFlash) {
    feedLastFood({.food = 2, .pickups = 5});
    EXPECT_EQ(gauge(), gaugeOf(maxExp(1), 1));
    EXPECT_FALSE(isPlaying());
    EXPECT_EQ(music(), "");

    player.wait(1.1s);
    EXPECT_EQ(countPlays(SE_EVOLUTION_A), 0) << "she is on her way to the centre";
    player.wait(0.2s);
    EXPECT_EQ(countPlays(SE_EVOLUTION_A), 1);
    EXPECT_TRUE(standsAtCenter());
    ASSERT_NE(flash(), nullptr);
    EXPECT_EQ(flash()->getOpacity(), 0);

    player.wait(1.2s);
    EXPECT_GT(flash()->getOpacity(), 200);
    EXPECT_TRUE(screen::showsPicture("miri01_1.png"));
    player.wait(0.2s);
    EXPECT_EQ(flash()->getOpacity(), 255);
    EXPECT_TRUE(screen::showsPicture("miri02_1.png")) << "replaced at the peak";
    EXPECT_FALSE(screen::showsPicture("miri01_1.png"));

    player.wait(1.2s);
    EXPECT_EQ(flash(), nullptr);
    player.wait(0.6s);
    EXPECT_EQ(gauge(), gaugeOf(maxExp(1), 1)) << "until the reset";
    EXPECT_EQ(screen::find<StoryPopup>(), nullptr);
    EXPECT_EQ(music(), "");

    player.wait(0.2s);
    EXPECT_EQ(gauge(), gaugeOf(0, 2));
    EXPECT_NE(screen::find<StoryPopup>(), nullptr);
    EXPECT_EQ(music(), ParamLoader::getStageMain(CharaType::A, StageMain::Music, 2) + ".mp3");
    EXPECT_EQ(savedMain("CharaStageNow1"), 2);
    EXPECT_EQ(savedGame("Experience1"), 0);
    EXPECT_EQ(savedGame("ExistFoodNormal"), MAX_PICKUPS);

    readStory(2);
    EXPECT_TRUE(isPlaying());
    player.hold(foodButton(), 0.1s);
    EXPECT_TRUE(screen::showsPicture("pickup02_1.png")) << "the new stage's food is thrown";
}

TEST_F(Evolution, QuittingUnderTheFlashKeepsTheNewStageWithAnEmptyGauge) {
    feedLastFood({.pickups = 5});
    player.wait(1.5s);
    EXPECT_EQ(gauge(), gaugeOf(maxExp(1), 1)) << "the screen resets later";
    player.kill();
    EXPECT_EQ(savedMain("CharaStageNow1"), 2);
    EXPECT_EQ(savedGame("Experience1"), 0);
    EXPECT_EQ(savedGame("ExistFoodNormal"), MAX_PICKUPS);

    restart();
    EXPECT_EQ(gauge(), gaugeOf(0, 2));
    EXPECT_TRUE(body().getPictureName().starts_with("miri02_")) << body().getPictureName();
}

// Until her new stage is stored, a run may end with the gauge that filled it on the disk: a special food is saved at
// once, and any food on a trip to the background. The next start goes on from the full gauge, with no more food.
TEST_F(Evolution, AGaugeLeftFullByAKillEvolvesHerAtTheNextStartWithTheFoodSheKept) {
    constexpr int STAGE = 3;
    constexpr int FOOD = 5;
    const auto expectEvolvedWithout = [this](int food, const std::string& moment) {
        const int evolutions = countPlays(SE_EVOLUTION_A);
        restart();
        EXPECT_EQ(foodCount(), std::to_string(food)) << moment;
        player.wait(5s);
        EXPECT_EQ(savedMain("CharaStageNow1"), STAGE + 1) << moment;
        EXPECT_EQ(countPlays(SE_EVOLUTION_A), evolutions + 1) << moment;
        EXPECT_EQ(gauge(), gaugeOf(0, STAGE + 1)) << moment;
        readStory(STAGE + 1);
        EXPECT_TRUE(isPlaying()) << moment;
        EXPECT_EQ(savedGameAfterLeaving("FoodNormal"), food) << moment;
        EXPECT_EQ(savedGame("FoodSpecial1"), MAX_FOOD_SPECIAL - 1) << moment;
    };
    // From the tap to the stored stage: the meal, the wait on the gauge, the walk.
    for (const Player::Seconds moment : {0.0s, 1.0s, 1.6s, 2.2s, 2.6s}) {
        start({.stage = STAGE, .food = FOOD, .experience = nearlyFull(STAGE)});
        tap(SPECIAL_FOOD);
        player.wait(moment);
        expectEvolvedWithout(FOOD, testing::PrintToString(moment.count()) + " s after the special food");
    }

    feedLastFood({.stage = STAGE, .food = FOOD, .specialFood = MAX_FOOD_SPECIAL - 1});
    player.wait(0.5s);
    saveByLeaving();
    expectEvolvedWithout(FOOD - 1, "on the walk, after a trip to the background");
}

// Once her new stage is stored, a run may end before she has been shown its story, whose close records the new page of
// her album. The next start shows it, and only until she has been shown it.
TEST_F(Evolution, AStoryThatARunEndedBeforeItWasShownIsShownAtTheNextStart) {
    constexpr int STAGE = 3;
    const int newPage = 1 << STAGE;
    // From the tap: under the flash, once she has her new look, and with her story open.
    for (const Player::Seconds moment : {2.8s, 4.3s, 6.5s}) {
        SCOPED_TRACE(moment.count());
        start({.stage = STAGE, .experience = nearlyFull(STAGE)});
        tap(SPECIAL_FOOD);
        player.wait(moment);
        ASSERT_EQ(savedMain("CharaStageNow1"), STAGE + 1);
        const int evolutions = savedMain("EvolutionCount");
        restart();
        ASSERT_NE(screen::find<StoryPopup>(), nullptr);
        EXPECT_EQ(gauge(), gaugeOf(0, STAGE + 1));
        readStory(STAGE + 1);
        EXPECT_TRUE(isPlaying());
        EXPECT_EQ(savedMain("EvolutionCount"), evolutions + 1);
        EXPECT_EQ(savedGame("ShowNewOnList1") & newPage, newPage);

        restart();
        EXPECT_EQ(screen::find<StoryPopup>(), nullptr) << "it is shown again";
        EXPECT_TRUE(isPlaying());
    }
}

// Her evolution begins where play would: the menus, the visitors and the reward window stay away from her walk and
// her flash, and come once her story has been read.
TEST_F(Evolution, AGaugeLeftFullAtTheStartLetsNothingOfPlayInUntilHerStoryIsRead) {
    constexpr int STAGE = 2;
    constexpr int GEMS = 2;
    /// Far more than the walk and the flash take, in tenths of a second.
    constexpr int MOST_LOOKS = 100;
    struct Case {
        const char* onHerWalk;
        std::function<void()> happen;
        bool rewarded;
    };
    const Case cases[] = {
        {"nothing", [] {}, false},
        {"taps on the special food and the list",
         [this] {
             player.tap(specialFoodButton());
             player.tap(firstMenuButton());
         },
         false},
        {"a video watched", [] { deliverHostCallback("VrkCallC", {ITEM_VIDEO_WATCHED}); }, true},
    };
    for (const auto& [onHerWalk, happen, rewarded] : cases) {
        SCOPED_TRACE(onHerWalk);
        const int evolutions = countPlays(SE_EVOLUTION_A);
        // The visitor's cooldown is long over: he would be on his way a second after the screen is built.
        start({.stage = STAGE,
               .experience = maxExp(STAGE),
               .items = GEMS,
               .keyValues = {{"GameTime", 1}, {"InfoCharaStartTime", 0}}});
        ASSERT_EQ(countPlays(SE_EVOLUTION_A), evolutions) << "her walk is over already";
        happen();
        std::set<std::string> shown;
        for (int looks = 0; looks < MOST_LOOKS && screen::find<StoryPopup>() == nullptr; ++looks) {
            player.wait(0.1s);
            shown.merge(playThatShows());
        }
        if (!shown.empty()) {
            ADD_FAILURE() << "Before her story: " << testing::PrintToString(shown);
            continue;
        }
        ASSERT_NE(screen::find<StoryPopup>(), nullptr);
        EXPECT_EQ(countPlays(SE_EVOLUTION_A), evolutions + 1);
        EXPECT_EQ(savedMain("CharaStageNow1"), STAGE + 1);
        EXPECT_EQ(savedGame("FoodSpecial1"), MAX_FOOD_SPECIAL);

        readStory(STAGE + 1);
        EXPECT_EQ(screen::find<VrkRewardWindow>() != nullptr, rewarded);
        if (rewarded) {
            tapAndSettle(CONFIRM);
            EXPECT_EQ(savedGame("ItemBonusStage"), GEMS + ITEM_NUM_MOVIE_RECOVERY);
            closeNotice();
        }
        EXPECT_TRUE(isPlaying());
    }
}

TEST_F(Evolution, NothingThatStopsOrRestartsPlayCutsItShortOrStartsItTwice) {
    feedLastFood({.food = 5});
    const auto interfere = [this] {
        mainLayer().stopGame();
        mainLayer().startGame();
        events().post(CUSTOM_EVENT_EXP_COUNTER_MAX);
        player.tap(foodButton());
        player.tap(firstMenuButton());
    };
    for (const Player::Seconds moment : {0.1s, 0.6s, 1.0s, 1.5s, 1.0s}) {
        player.wait(moment);
        interfere();
        EXPECT_FALSE(isPlaying());
    }
    EXPECT_TRUE(standsAtCenter()) << "the walk came to its end";
    player.wait(0.5s);
    ASSERT_NE(screen::find<StoryPopup>(), nullptr);
    interfere();
    player.wait(6s);
    EXPECT_EQ(screen::findAll<StoryPopup>().size(), 1);
    EXPECT_EQ(countPlays(SE_EVOLUTION_A), 1);
    EXPECT_EQ(foodCount(), "4");
    EXPECT_EQ(savedMain("CharaStageNow1"), 2);
    readStory(2);
    EXPECT_TRUE(isPlaying());
}

TEST_F(Evolution, FromAWalkerToAPartsStageSheIsRebuiltWithHerBalloonMarkAndSounds) {
    feedLastFood({.stage = 3, .food = 2, .main = {{"ShowSerifAttention", 0}}});
    EXPECT_NE(dynamic_cast<WalkerBody*>(&body()), nullptr);
    player.wait(5s);
    readStory(4);
    EXPECT_NE(dynamic_cast<PartsBody*>(&body()), nullptr);
    EXPECT_TRUE(screen::showsPicture("miri04_face_1.png"));
    EXPECT_TRUE(screen::showsPicture("main_ui_attention_2.png")) << "she still invites the first tap";

    player.tap(foodButton());
    EXPECT_EQ(countPlays(EATING_SOUND_2), 1);
    EXPECT_EQ(countPlays(EATING_SOUND_1), 1);

    player.wait(1.5s);
    tapHeroine();
    EXPECT_FALSE(screen::showsPicture("main_ui_attention_2.png"));
    const auto isSpoken = [](const ParamLoader::SpokenLine& line) { return line.text == spokenLine(); };
    EXPECT_TRUE(std::ranges::any_of(ParamLoader::getSerifText(CharaType::A, 4), isSpoken)) << spokenLine();
}

}
