#include "core/GameDM.h"
#include "core/HelpPop.h"
#include "engine/Services.h"
#include "engine/base/Log.h"
#include "engine/ports/Host.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "framework/QXBasePopup.h"
#include "main/EsaButton.h"
#include "main/HeroineBody.h"
#include "main/MainLayer.h"
#include "outing/SubChara.h"
#include "outing/SubLayer.h"
#include "rewards/InfoCharaController.h"
#include "rewards/VrkADLayerForChara.h"
#include "rewards/VrkRewardWindow.h"
#include "story/EndingLayer.h"
#include "story/ExpLRecoverPop.h"
#include "story/LeadClearPopup.h"
#include "story/StoryTest.h"

#include <iostream>

using namespace engine;

namespace {

// A brisk player taps the bowl about three times a second.
constexpr auto FEEDING_PACE = 0.3s;
// Frames of a twentieth of a second keep an hour of play quick, and still show every animation's steps.
constexpr auto PLAYING_FRAME = 0.05s;
// Long waits for the forest to grow back need no finer frames than this.
constexpr auto WAITING_FRAME = 0.1s;
constexpr auto WAITING_STEP = 1s;
// A sweep across one row of the field, begun and ended this far beyond its outer pickups, in frames of a sixtieth of
// a second, so that no pickup is skipped.
constexpr auto SWEEP = 0.25s;
constexpr float SWEEP_OVERSHOOT = 40;
constexpr auto SWEEP_FRAME = std::chrono::duration<double>(1.0 / 60);
// The last pickups swept are counted this long after.
constexpr auto PICKUPS_LAND = 0.6s;
// Where the info character stands once he has come, from the screen's centre.
constexpr Vec2 VISITOR_STANDS{-187, -168};
constexpr auto BONUS_CUT_IN = 3.05s;
constexpr auto BONUS_RUN = 10.5s;
constexpr auto ENDING_PICTURE = 5s;
// The forest's twenty pickups are all back this long after the last was taken: 18 seconds for the first, then 9 each.
constexpr std::int64_t FIELD_REGROWTH_SECONDS = 18 + 9 * (MAX_PICKUPS - 1);
constexpr std::int64_t ITEM_VIDEO_COOLDOWN = 300;
constexpr std::int64_t REFILL_VIDEO_COOLDOWN = 1800;
// Far more than any stage takes, so that a stuck game fails instead of hanging.
constexpr int MOST_MOVES_PER_STAGE = 20'000;
constexpr int MOST_SETTLES = 30;

/// Over her head, until she is first tapped.
constexpr const char* TAP_HER_HINT = "main_ui_attention_2.png";
constexpr const char* GEM_BALLOON = "main_ui_shopitem.png";

/// The number that a label shows, or nothing when no label of that parent shows one.
std::optional<int> numberOn(const std::function<bool(const Node*)>& isParent) {
    for (const Label* label : screen::findAll<Label>())
        if (isParent(label->getParent()) && !label->getText().empty())
            return std::stoi(label->getText());
    return std::nullopt;
}

}

/// Plays the whole game from a new install, by touch alone, as a brisk player would.
class Play : public StoryTest {
protected:
    Play() { player.setFrameTime(PLAYING_FRAME); }

    // What the main screen shows.
    static int foodInBowl() {
        return numberOn([](const Node* parent) { return dynamic_cast<const EsaButton*>(parent) != nullptr; })
            .value_or(0);
    }
    static int gems() {
        const Button* balloon = screen::findButton(GEM_BALLOON);
        return numberOn([balloon](const Node* parent) { return parent == balloon; }).value_or(0);
    }
    static int specialFoodInStock() {
        for (int stock = 0; stock <= MAX_FOOD_SPECIAL; ++stock)
            if (screen::showsPicture(format("main_ui_EXP_up_%d.png", stock)))
                return stock;
        return 0;
    }
    /// The gauge shows her experience over what the stage needs.
    static bool gaugeIsFull() {
        for (const std::string& shown : screen::texts())
            if (const auto slash = shown.find('/');
                slash != std::string::npos && slash > 0 && std::isdigit(static_cast<unsigned char>(shown[0])) != 0)
                return shown.substr(0, slash) == shown.substr(slash + 1);
        return false;
    }
    /// Her gauge is full, or her last growth has led to her ending.
    static bool grown() { return gaugeIsFull() || screen::find<EndingLayer>() != nullptr; }
    /// The info character, once he stands and can be tapped.
    static const Sprite* standingVisitor() {
        for (const Sprite* sprite : screen::findAll<Sprite>())
            if (dynamic_cast<InfoCharaController*>(sprite->getParent()->getParent()) != nullptr &&
                sprite->getPosition() == fromCenter(VISITOR_STANDS))
                return sprite;
        return nullptr;
    }

    std::int64_t now() const { return device.getWallClock(); }
    void waitInSteps(std::chrono::duration<double> time) {
        player.setFrameTime(WAITING_FRAME);
        player.wait(time);
        player.setFrameTime(PLAYING_FRAME);
    }

    /// Settles until a popup or the ending shows.
    void awaitStory() {
        for (int waits = 0;
             waits < MOST_SETTLES && screen::find<QXBasePopup>() == nullptr && screen::find<EndingLayer>() == nullptr;
             ++waits)
            settle();
    }
    static bool rewardWindowShows() {
        const auto* window = screen::find<VrkRewardWindow>();
        return window != nullptr && window->isVisible();
    }

    /// The host plays the video that the game asked for, and answers when it is over; the player takes the reward.
    void watchVideo(const char* command, int answer) {
        ASSERT_THAT(device.getHost().getTextsSentTo("VrkCallJava"), testing::Contains(command));
        deliverHostCallback("VrkCallC", {answer});
        settle();
        ASSERT_TRUE(rewardWindowShows()) << command;
        tapAndSettle(CONFIRM);
        settle();
    }

    // The rewards.
    void watchItemVideo() {
        tapAndSettle(ITEMS);
        if (!screen::findButton(text(Text::GetItems))->isEnabled()) {
            tapAndSettle(CLOSE);
            return;
        }
        tapAndSettle(Text::GetItems);
        tapAndSettle(PLAY_VIDEO);
        itemVideoWatched_ = now();
        watchVideo("ShowVideo_Item", ITEM_VIDEO_WATCHED);
        closeNotice();
        ++itemVideos_;
    }
    /// The offer to refill the special food, which a tap on its empty button opens.
    void answerRefillOffer() {
        refillVideoWatched_ = now();
        if (!screen::findButton(text(Text::RefillWithVideo))->isEnabled()) {
            tapAndSettle(CLOSE);
            return;
        }
        tapAndSettle(Text::RefillWithVideo);
        watchVideo("ShowVideo_Exp", REFILL_VIDEO_WATCHED);
        closeNotice();
        ++refillVideos_;
    }
    void refillWithGems() {
        tapAndSettle(SPECIAL_FOOD);
        tapAndSettle(Text::RefillWithItems);
        EXPECT_TRUE(screen::showsText(text(Text::Refilled)));
        closeNotice();
        ++gemRefills_;
    }
    void watchVisitorsVideo(const Sprite& visitor) {
        player.tap(screen::centerOf(visitor));
        settle();
        if (screen::find<VrkADLayerForChara>() == nullptr)
            return;
        tapAndSettle(PLAY_VIDEO);
        watchVideo("ShowVideo_InfoChara", INFO_CHARA_VIDEO_WATCHED);
        closeNotice();
        ++visitorVideos_;
    }
    void playBonusStage() {
        tapAndSettle(ITEMS);
        tap(Text::PlayBonus);
        for (int frame = 0; frame < MOST_SETTLES && screen::find<SubLayer>() == nullptr; ++frame)
            settle();
        ASSERT_NE(screen::find<SubLayer>(), nullptr);
        player.wait(BONUS_CUT_IN);
        const std::int64_t end = now() + std::chrono::seconds(SEC_BONUS_TIME).count();
        while (now() < end)
            sweepField();
        for (int waits = 0; waits < MOST_SETTLES && screen::find<MainLayer>() == nullptr; ++waits)
            settle();
        settle();
        ++bonusStages_;
    }

    /// Drags along each row of pickups that the field shows.
    void sweepField() {
        std::map<float, std::pair<float, float>> rows;
        for (const Sprite* pickup : screen::findAll<Sprite>()) {
            if (dynamic_cast<const SubChara*>(pickup->getParent()) == nullptr)
                continue;
            const Vec2 place = screen::centerOf(*pickup);
            auto [row, added] = rows.try_emplace(place.y, place.x, place.x);
            row->second = {std::min(row->second.first, place.x), std::max(row->second.second, place.x)};
        }
        player.setFrameTime(SWEEP_FRAME);
        for (const auto& [height, ends] : rows)
            player.drag({ends.first - SWEEP_OVERSHOOT, height}, {ends.second + SWEEP_OVERSHOOT, height}, SWEEP);
        player.setFrameTime(PLAYING_FRAME);
        if (rows.empty())
            player.wait(SWEEP);
    }
    void goOut() {
        // The forest grows back while the player is at home, where the visitor may come.
        while (now() < lastOuting_ + FIELD_REGROWTH_SECONDS) {
            if (const Sprite* visitor = standingVisitor()) {
                watchVisitorsVideo(*visitor);
                return;
            }
            waitInSteps(WAITING_STEP);
        }
        tapAndSettle(OUTING);
        ASSERT_NE(screen::find<SubLayer>(), nullptr);
        sweepField();
        player.wait(PICKUPS_LAND);
        lastOuting_ = now();
        tapAndSettle(Text::Home);
        settle();
        ++outings_;
    }

    /// When the bowl is empty: the special food, a video, the bonus stage or the forest, whichever is at hand.
    void findMoreFood() {
        if (specialFoodInStock() > 0) {
            tap(SPECIAL_FOOD);
            player.wait(EATING_SPECIAL_FOOD);
        } else if (now() >= refillVideoWatched_ + REFILL_VIDEO_COOLDOWN) {
            tapAndSettle(SPECIAL_FOOD);
            answerRefillOffer();
        } else if (gems() >= ITEM_NUM_PLAY_BONUSSTAGE && bonusStages_ <= gemRefills_) {
            playBonusStage();
        } else if (gems() >= ITEM_NUM_RECOVERY_EXP_L) {
            refillWithGems();
        } else if (now() >= itemVideoWatched_ + ITEM_VIDEO_COOLDOWN) {
            watchItemVideo();
        } else {
            goOut();
        }
    }

    /// Feeds her until her gauge is full, and waits for what her growth brings.
    void growOneStage() {
        for (int moves = 0; moves < MOST_MOVES_PER_STAGE && !grown(); ++moves) {
            if (rewardWindowShows()) {
                tapAndSettle(CONFIRM);
            } else if (screen::showsPicture(TAP_HER_HINT) && isPlaying()) {
                player.tap(screen::centerOf(*screen::find<HeroineBody>()));
                settle();
            } else if (screen::find<ExpLRecoverPop>() != nullptr) {
                answerRefillOffer();
            } else if (!isPlaying()) {
                // She is eating the special food.
                player.wait(FEEDING_PACE);
            } else if (foodInBowl() > 0) {
                player.tap(screen::centerOf(*screen::findPicture(BOWL)));
                player.wait(FEEDING_PACE);
                ++taps_;
            } else {
                findMoreFood();
            }
        }
        ASSERT_TRUE(grown()) << testing::PrintToString(screen::texts());
        awaitStory();
        // The scene that shows it takes touches once it has come in.
        settle();
    }

    /// Grows her through every stage up to the branch, answers, and grows her once more into her ending. After the
    /// stage given, the player leaves the game, which is then ended, and starts it again.
    void raiseToEnding(int answer, int restartAfter = 0) {
        for (int stage = 1; stage < STAGE_NORMAL_A; ++stage) {
            growOneStage();
            readToLastPage(ParamLoader::getStoryTextList(CharaType::A, stage + 1));
            tapAndSettle(CLOSE);
            ASSERT_TRUE(isPlaying()) << stage;
            if (stage == restartAfter)
                restartOnTheWay(stage + 1);
        }
        growOneStage();
        readThrough(ParamLoader::getForkText(CharaType::A, ForkText::Story));
        tapAndSettle(ParamLoader::getForkText(CharaType::A, ForkText::Answers).at(answer - 1));
        tap(Text::ForkGoOn);
        awaitStory();
        readToLastPage(ParamLoader::getStoryTextList(CharaType::A, STAGE_NORMAL_A + answer));
        tapAndSettle(CLOSE);
        growOneStage();
        ASSERT_NE(screen::find<EndingLayer>(), nullptr);
    }

    void restartOnTheWay(int stage) {
        const int food = foodInBowl();
        player.leaveApp();
        restart();
        ASSERT_TRUE(isPlaying());
        EXPECT_EQ(savedMain("CharaStageNow1"), stage);
        EXPECT_EQ(foodInBowl(), food);
        ++restarts_;
    }

    /// Watches the ending that her growth led to, and whatever follows it, up to the main screen's first story.
    void seeEnding(int ending, int clearedBefore) {
        watchEnding(ending);
        if (clearedBefore + 1 < MAX_ENDING) {
            ASSERT_NE(screen::find<LeadClearPopup>(), nullptr);
            tapAndSettle(clearedBefore == 0 ? Text::RaiseSecond : Text::RaiseThird);
        } else {
            ASSERT_TRUE(screen::showsPicture("end_04_A.png"));
            watchEnding(STAGE_EX_A + 1);
        }
        EXPECT_EQ(savedMain("CharaComplete"), (1 << (clearedBefore + 1)) - 1);
        // The main screen comes in, and then her first story.
        awaitStory();
        settle();
        readToLastPage(ParamLoader::getStoryTextList(CharaType::A, 1));
        tapAndSettle(CLOSE);
        ASSERT_TRUE(isPlaying());
    }

    /// Pages through a collection from its first page to its last; the number of pages that are open.
    int leafThrough(const char* collection) {
        tapAndSettle(collection);
        while (offers(LEFT))
            tapAndSettle(LEFT);
        int open = 0;
        for (int page = 0; page < STAGE_ALL_A; ++page) {
            if (!screen::showsText(TXT_LIST_NO_TITLE))
                ++open;
            if (!offers(RIGHT))
                break;
            tapAndSettle(RIGHT);
        }
        tapAndSettle(CLOSE);
        return open;
    }

    /// Opens every collection, the help and the settings, and replays the opening and an ending from the gallery.
    void browseEverything() {
        EXPECT_EQ(leafThrough(LIST), STAGE_ALL_A);
        EXPECT_EQ(leafThrough(CATALOGUE), STAGE_ALL_A);
        tapAndSettle(HELP);
        for (std::size_t page = 1; page < ParamLoader::getHelpText().size(); ++page)
            tapAndSettle(RIGHT);
        tapAndSettle(CLOSE);
        tapAndSettle(SETTINGS);
        tapAndSettle(CLOSE);
        ASSERT_TRUE(isPlaying());

        tapAndSettle(GALLERY);
        EXPECT_FALSE(screen::showsText(TXT_LIST_NO_TITLE));
        tapAndSettle(Text::OpeningTitle);
        readThrough(ParamLoader::getOpening());
        ASSERT_TRUE(isPlaying());
        tapAndSettle(GALLERY);
        tapAndSettle(Text::FinalEndingTitle);
        watchEnding(STAGE_EX_A + 1);
        ASSERT_TRUE(isPlaying());
    }

    std::int64_t lastOuting_ = 0;
    std::int64_t itemVideoWatched_ = std::numeric_limits<std::int32_t>::min();
    std::int64_t refillVideoWatched_ = std::numeric_limits<std::int32_t>::min();
    int taps_ = 0;
    int outings_ = 0;
    int bonusStages_ = 0;
    int gemRefills_ = 0;
    int itemVideos_ = 0;
    int refillVideos_ = 0;
    int visitorVideos_ = 0;
    int restarts_ = 0;
};

TEST_F(Play, FromANewInstallThroughEveryEnding) {
    launchToTitle();
    tapTitle();
    readThrough(ParamLoader::getOpening());
    readToLastPage(ParamLoader::getStoryTextList(CharaType::A, 1));
    tapAndSettle(Text::Next);
    for (std::size_t page = 1; page < ParamLoader::getHelpText().size(); ++page)
        tapAndSettle(RIGHT);
    tapAndSettle(CLOSE);
    ASSERT_TRUE(isPlaying());

    const auto minutes = [](std::int64_t seconds) {
        return format("%lld:%02lld", static_cast<long long>(seconds / 60), static_cast<long long>(seconds % 60));
    };
    const std::int64_t began = now();
    for (int ending = 1; ending <= MAX_ENDING; ++ending) {
        const std::int64_t run = now();
        raiseToEnding(ending, ending == 2 ? STAGE_NORMAL_A / 2 : 0);
        if (HasFatalFailure())
            return;
        std::cout << "Ending " << ending << " came after " << minutes(now() - run) << " (m:ss) of play, "
                  << minutes(now() - began) << " in all.\n";
        seeEnding(ending, ending - 1);
        if (HasFatalFailure())
            return;
    }
    browseEverything();

    std::cout << "On the way: " << taps_ << " taps on the bowl, " << outings_ << " outings, " << bonusStages_
              << " bonus stages, " << gemRefills_ << " refills with gems, " << itemVideos_ << " item videos, "
              << refillVideos_ << " refill videos, " << visitorVideos_ << " videos of the visitor and " << restarts_
              << " restart.\n";
    EXPECT_GT(bonusStages_, 0);
    EXPECT_GT(gemRefills_, 0);
    EXPECT_GT(itemVideos_, 0);
    EXPECT_GT(refillVideos_, 0);
    EXPECT_GT(visitorVideos_, 0);
    EXPECT_EQ(restarts_, 1);
    EXPECT_THAT(takeErrors(), testing::IsEmpty()) << "An asset is missing or an error was logged";
}
