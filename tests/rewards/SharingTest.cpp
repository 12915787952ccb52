/*
 * Covers the info character's two prompts, one for sharing and one for a video, and the way of a
 * post through the host to its reward. Prompts are opened by posting their events, and the answer
 * is read from a saved long-wait flag that is kept separately for the main screen and the outing.
 * A post goes out as a host call and its outcome comes back as a host callback, which is relayed
 * as an event. The reward itself is tested by calling each screen's callback directly.
 */
#include "config/Events.h"
#include "engine/input/EventDispatcher.h"
#include "engine/ports/Host.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "main/MainLayer.h"
#include "outing/SubLayer.h"
#include "rewards/EndSnsPop.h"
#include "rewards/InfoMoviePop.h"
#include "rewards/InfoSnsPop.h"
#include "rewards/sharing/SNSCustom.h"
#include "story/StoryTest.h"

using namespace engine;

namespace {

constexpr const char* TWITTER = "pb_l_twitter.png";
constexpr const char* WEIBO = "pb_l_weibo.png";
constexpr int TAG_SHADOW = 111111;
// Where the outing puts the info character's prompts, and where the main screen puts the thanks for a post.
constexpr int TAG_OUTING_SHARE_PROMPT = 2;
constexpr int TAG_OUTING_VIDEO_PROMPT = 3;
constexpr int Z_OUTING_PROMPT = 100;
constexpr int TAG_SHARE_THANKS = 26;
constexpr int Z_FRONT_POPUP = 300;

class Sharing : public StoryTest {
protected:
    /// The info character's prompt, as his popup check opens it: his second look, on heroine A's screen.
    void openPrompt(const char* event, const Progress& progress = {}) {
        start(progress);
        events().post(event, ValueVector{2, 1});
        settle();
    }

    /// The digits that the countdown shows, tens first.
    static std::vector<std::string> countdown() {
        std::vector<std::string> digits;
        // The digits are compared in the order in which findAll() returns them, so the tens sprite
        // has to come before the ones.
        for (const Sprite* sprite : screen::findAll<Sprite>())
            if (sprite->getPictureName().starts_with("bonus_count_"))
                digits.push_back(sprite->getPictureName());
        return digits;
    }

    /// The pictures of the info character inside the open prompt.
    static std::vector<std::string> promptVisitor() {
        std::vector<std::string> pictures;
        for (const Sprite* sprite : screen::findAll<Sprite>()) {
            bool inPrompt = false;
            // Climbs from the sprite towards the root and stops at the first InfoOfferPop, the
            // type under which both prompts are found. The name prefix alone would not tell
            // whether a picture belongs to the prompt.
            for (const Node* node = sprite; node != nullptr && !inPrompt; node = node->getParent())
                inPrompt = dynamic_cast<const InfoOfferPop*>(node) != nullptr;
            if (inPrompt && sprite->getPictureName().starts_with("info_chara_"))
                pictures.push_back(sprite->getPictureName());
        }
        return pictures;
    }

    /// The info character's long wait is what his controller takes from the answer.
    int savedLongWait(const char* key = "InfoTimerLongFlgMain") { return savedGameAfterLeaving(key); }

    int savedItems() { return savedGameAfterLeaving("ItemBonusStage"); }

    std::vector<bool> relayed;
    // Call this once per test: a second listener would record each outcome twice. It is bound to
    // no node and writes into this fixture.
    void listenForResults() {
        events().listen(EVENT_SNS_CUSTOM_TWITTER_COMPLETED, nullptr,
                        [this](const Value& posted) { relayed.push_back(posted.asBool()); });
    }
};

TEST_F(Sharing, EitherAnswerToTheSharePromptResumesPlay) {
    // The share button asks for the long wait and closing does not, hence 1 and 0.
    const std::pair<const char*, int> answers[] = {{TWITTER, 1}, {CLOSE, 0}};
    for (const auto& [button, longWait] : answers) {
        openPrompt(CUSTOM_EVENT_POP_INFO_SNS_OPEN);
        ASSERT_NE(screen::find<InfoSnsPop>(), nullptr);
        EXPECT_FALSE(isPlaying());
        tapAndSettle(button);
        EXPECT_EQ(screen::find<InfoSnsPop>(), nullptr);
        EXPECT_TRUE(isPlaying()) << button;
        EXPECT_EQ(savedLongWait(), longWait) << button;
        // The button starts no post of its own.
        EXPECT_TRUE(device.getHost().getTextsSentTo("launchTwitterURI").empty());
    }
}

TEST_F(Sharing, TheSharePromptOffersWeiboInSimplifiedChineseOnly) {
    const std::pair<Language, const char*> cases[] = {{Language::SimplifiedChinese, WEIBO},
                                                      {Language::TraditionalChinese, TWITTER},
                                                      {Language::English, TWITTER},
                                                      {Language::Japanese, TWITTER}};
    for (const auto& [language, button] : cases) {
        openPrompt(CUSTOM_EVENT_POP_INFO_SNS_OPEN, {.language = language});
        EXPECT_TRUE(offers(button)) << static_cast<int>(language);
        if (language == Language::SimplifiedChinese)
            screenshot("share-prompt");
    }
}

TEST_F(Sharing, TheCountdownShowsTwoDigitsAndAtMost99) {
    openPrompt(CUSTOM_EVENT_POP_INFO_SNS_OPEN);
    // 100 is the first value past the limit. It must show as 99, neither growing a third digit nor
    // wrapping round to 00.
    const std::tuple<int, const char*, const char*> cases[] = {{7, "bonus_count_0.png", "bonus_count_7.png"},
                                                               {42, "bonus_count_4.png", "bonus_count_2.png"},
                                                               {100, "bonus_count_9.png", "bonus_count_9.png"},
                                                               {7200, "bonus_count_9.png", "bonus_count_9.png"},
                                                               {0, "bonus_count_0.png", "bonus_count_0.png"}};
    for (const auto& [seconds, tens, ones] : cases) {
        // No frame runs between the post and the check, so the digits have to change while the
        // event is being handled.
        events().post(CUSTOM_EVENT_COUNT_POP_INFO, seconds);
        EXPECT_THAT(countdown(), testing::ElementsAre(tens, ones)) << seconds;
    }
    EXPECT_TRUE(screen::showsText(text(Text::CountdownPrefix)));
}

TEST_F(Sharing, TheVideoPromptsWatchButtonAnswersOnceAndPlaysNothing) {
    openPrompt(CUSTOM_EVENT_POP_INFO_MOVIE_OPEN);
    events().post(CUSTOM_EVENT_COUNT_POP_INFO, 42);
    screenshot("video-prompt");
    // A weak reference turns empty when the popup is destroyed, so it can still be asked after the
    // closing, when a plain pointer would dangle.
    const Weak<InfoMoviePop> popup = screen::find<InfoMoviePop>();
    ASSERT_TRUE(popup);
    EXPECT_THAT(countdown(), testing::ElementsAre("bonus_count_4.png", "bonus_count_2.png"));
    // Taken before the first tap, so that any call to the host made by either tap shows up as a
    // difference.
    const std::size_t hostCalls = device.getHost().getCalls().size();
    tapAndSettle(Text::WatchVideo);
    // The first tap disarms the button but leaves the popup open. The second must therefore change
    // nothing, and only CLOSE ends the prompt.
    EXPECT_FALSE(popup->isWatchArmed());
    tapAndSettle(Text::WatchVideo);
    EXPECT_TRUE(popup);
    EXPECT_EQ(device.getHost().getCalls().size(), hostCalls);
    tapAndSettle(CLOSE);
    EXPECT_FALSE(popup);
    EXPECT_TRUE(isPlaying());
    EXPECT_EQ(savedLongWait(), 0);
}

TEST_F(Sharing, WhenHisTimeIsUpThePromptLeavesAtOnceAndTellsNobody) {
    for (const char* event : {CUSTOM_EVENT_POP_INFO_SNS_OPEN, CUSTOM_EVENT_POP_INFO_MOVIE_OPEN}) {
        // The flag starts at 1 because an ordinary closing would save 0. Finding 1 afterwards
        // proves that no answer was given.
        openPrompt(event, {.main = {}, .game = {{"InfoTimerLongFlgMain", 1}}});
        events().post(CUSTOM_EVENT_POP_INFO_CLOSE);
        // A single frame instead of settle(): the prompt has to go without a closing animation.
        player.nextFrame();
        EXPECT_EQ(screen::find<InfoOfferPop>(), nullptr) << event;
        EXPECT_TRUE(isPlaying());
        EXPECT_EQ(savedLongWait(), 1);
    }
}

TEST_F(Sharing, APostIsHandedToTheHostAndItsOutcomeRelayedOnceToWhoeverWaits) {
    start();
    listenForResults();
    SNSCustom::postTwitter(true, 3);
    // The fields are the Java class, the method, its signature of two strings returning nothing,
    // and the arguments. Picture number 3 is padded to two digits, giving "sns03".
    EXPECT_THAT(device.getHost().getCalls().back(),
                testing::FieldsAre("AppActivity", "launchTwitterURI", "(Ljava/lang/String;Ljava/lang/String;)V",
                                   ValueVector{text(Text::SharePost), "sns03"}));
    deliverHostCallback("onPostTwitterCompleted");
    // One post has one outcome, so the repeated callback must find nobody waiting and add no
    // second entry.
    deliverHostCallback("onPostTwitterCompleted");
    player.nextFrame();
    EXPECT_THAT(relayed, testing::ElementsAre(true));

    SNSCustom::postTwitter(true, 12);
    EXPECT_EQ(device.getHost().getTextsSentTo("launchTwitterURI").size(), 2U);
    deliverHostCallback("onPostTwitterFailed");
    player.nextFrame();
    EXPECT_THAT(relayed, testing::ElementsAre(true, false));

    // Nobody waits for this one.
    SNSCustom::postTwitter(false, 1);
    deliverHostCallback("onPostTwitterCompleted");
    player.nextFrame();
    // The post was made with false, so its completion is dropped and the two earlier outcomes
    // remain the only ones.
    EXPECT_EQ(relayed.size(), 2U);
}

TEST_F(Sharing, TheThanksForAPostCanBeClosedOnceItsButtonHasComeIn) {
    start();
    const Weak<EndSnsPop> popup = show(EndSnsPop::create());
    screenshot("share-thanks");
    EXPECT_TRUE(screen::showsText(text(Text::ShareThanks)));
    EXPECT_FALSE(offers(CLOSE));
    player.wait(1s);
    tapAndSettle(CLOSE);
    EXPECT_FALSE(popup);
}

TEST_F(Sharing, TheShadowDarkensTheSceneOnceAndLeaves) {
    start();
    SNSCustom::showShadow();
    SNSCustom::showShadow();
    Scene* scene = director().getRunningScene();
    // The second showShadow() must add no node, and the single hideShadow() below has to be
    // enough, so calls are not counted against each other.
    EXPECT_EQ(std::ranges::count(scene->getChildren(), TAG_SHADOW, [](const auto& child) { return child->getTag(); }),
              1);
    SNSCustom::hideShadow();
    EXPECT_EQ(scene->getChildByTag(TAG_SHADOW), nullptr);
}

TEST_F(Sharing, EachPromptShowsTheLookThatHisRequestNames) {
    using testing::Each;
    using testing::IsEmpty;
    using testing::Not;
    using testing::StartsWith;
    // The main screen shows its heroine's version of him; the outing, the type that he brings.
    start();
    // The pair is his look and his type. On the main screen the 3 is used but the 2 is not: the
    // pictures are A_03, where the outing shows B_03 for the same pair.
    events().post(CUSTOM_EVENT_POP_INFO_SNS_OPEN, ValueVector{3, 2});
    settle();
    // Each() also holds for an empty list, so without Not(IsEmpty()) a prompt that shows no
    // visitor would pass.
    EXPECT_THAT(promptVisitor(), testing::AllOf(Not(IsEmpty()), Each(StartsWith("info_chara_A_03_"))));
    tapAndSettle(CLOSE);
    goOut();
    events().post(CUSTOM_EVENT_POP_INFO_MOVIE_OPEN, ValueVector{3, 2});
    settle();
    EXPECT_THAT(promptVisitor(), testing::AllOf(Not(IsEmpty()), Each(StartsWith("info_chara_B_03_"))));
}

TEST_F(Sharing, TheOutingOpensBothPromptsAboveItsMenusAndTakesEitherAnswer) {
    const std::tuple<const char*, int, const char*, int> cases[] = {
        {CUSTOM_EVENT_POP_INFO_SNS_OPEN, TAG_OUTING_SHARE_PROMPT, TWITTER, 1},
        {CUSTOM_EVENT_POP_INFO_SNS_OPEN, TAG_OUTING_SHARE_PROMPT, CLOSE, 0},
        {CUSTOM_EVENT_POP_INFO_MOVIE_OPEN, TAG_OUTING_VIDEO_PROMPT, CLOSE, 0},
    };
    for (const auto& [event, tag, button, longWait] : cases) {
        // A fresh start for each case, so that a long wait of 1 saved by one answer cannot be
        // mistaken for the result of the next.
        start();
        goOut();
        SubLayer* outing = screen::find<SubLayer>();
        ASSERT_NE(outing, nullptr);
        events().post(event, ValueVector{1, 2});
        settle();
        // Looks only among the outing's own children, so a prompt that opened elsewhere in the
        // scene does not count.
        const auto* popup = outing->getChildByTag<InfoOfferPop>(tag);
        ASSERT_NE(popup, nullptr) << event;
        EXPECT_EQ(popup->getZOrder(), Z_OUTING_PROMPT);
        if (tag == TAG_OUTING_SHARE_PROMPT)
            screenshot("share-prompt-outing");
        tapAndSettle(button);
        EXPECT_EQ(screen::find<InfoOfferPop>(), nullptr);
        EXPECT_EQ(savedLongWait("InfoTimerLongFlgOut"), longWait) << event << " " << button;
    }
    // His time runs out while a prompt is open.
    events().post(CUSTOM_EVENT_POP_INFO_MOVIE_OPEN, ValueVector{1, 1});
    settle();
    events().post(CUSTOM_EVENT_POP_INFO_CLOSE);
    player.nextFrame();
    EXPECT_EQ(screen::find<InfoOfferPop>(), nullptr);
    EXPECT_NE(screen::find<SubLayer>(), nullptr);
}

TEST_F(Sharing, AMadePostBringsItemsAndThanksOnEitherScreen) {
    constexpr int itemsBefore = 4;
    start({.items = itemsBefore});
    auto* home = screen::find<MainLayer>();
    home->callbeckSnsTwitter(false);
    // Gives the thanks time to appear, so that their absence after a failed post means something.
    player.wait(1s);
    EXPECT_EQ(screen::find<EndSnsPop>(), nullptr);
    EXPECT_EQ(savedItems(), itemsBefore);

    home->callbeckSnsTwitter(true);
    EXPECT_FALSE(isPlaying());
    // Checked before settle(): the items are credited by the callback itself and do not depend on
    // the thanks being shown or closed.
    EXPECT_EQ(savedItems(), itemsBefore + ITEM_NUM_POST_TWITTER);
    settle();
    const auto* thanks = home->getChildByTag<EndSnsPop>(TAG_SHARE_THANKS);
    ASSERT_NE(thanks, nullptr);
    EXPECT_EQ(thanks->getZOrder(), Z_FRONT_POPUP);
    // The close button of the thanks comes in late, so an earlier tap would not find it.
    player.wait(1s);
    tapAndSettle(CLOSE);
    EXPECT_TRUE(isPlaying());

    // The main screen goes away here, so home must not be used from this point on.
    goOut();
    screen::find<SubLayer>()->callbeckSnsTwitter(true);
    settle();
    EXPECT_NE(screen::find<EndSnsPop>(), nullptr);
    // The outing adds to the balance left by the main screen: 4, then one reward from each of the
    // two posts.
    EXPECT_EQ(savedItems(), itemsBefore + 2 * ITEM_NUM_POST_TWITTER);
    player.wait(1s);
    tapAndSettle(CLOSE);
    EXPECT_EQ(screen::find<EndSnsPop>(), nullptr);
    EXPECT_NE(screen::find<SubLayer>(), nullptr);
}

}
