/*
 * Checks how video ads, banners and reminders go from the game to a network or to the host, and
 * how the news comes back as events. ScriptedNetwork stands in for the video network and
 * RecordingHost for the platform, so a test sets their answers, acts through AdController or a
 * button, and then reads what was called or posted. A network has to be attached before
 * AdController is initialised, and takeHeard lets a frame pass so that its news arrives. The later
 * tests run the video buttons' waits and the reminder for special food.
 */
#include "config/Events.h"
#include "config/Settings.h"
#include "config/Switches.h"
#include "engine/Services.h"
#include "engine/base/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/io/KeyValueStore.h"
#include "engine/widgets/Button.h"
#include "framework/QXTimeRecovery.h"
#include "rewards/AttachedSdk.h"
#include "rewards/ads/AdController.h"
#include "rewards/ads/LocalNotificationCustom.h"
#include "rewards/ads/MovieAdButton.h"
#include "rewards/ads/VideoAdSdk.h"
#include "rewards/shop/ShopMovieAdButton.h"
#include "support/GameTest.h"

#include <thread>

using namespace engine;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

namespace {

constexpr const char* REWARD_ID = "reward-placement";
constexpr const char* NATIVE_ID = "native-placement";
// The native video's frames, in points of the design: the small one of the result and the evolution, the large one
// of the interstitial, and the heights of their bottom edges.
constexpr float SMALL_VIDEO_WIDTH = 568;
constexpr float SMALL_VIDEO_HEIGHT = 320;
constexpr float LARGE_VIDEO_WIDTH = 600;
constexpr float RESULT_VIDEO_BOTTOM = 566;
constexpr float EVOLUTION_VIDEO_BOTTOM = 715;
/// A rectangle's edges land on whole pixels.
constexpr float PIXEL = 1;
// Admob's banner and interstitial, and the interstitial that stands for every one while test ids are used.
constexpr int BANNER = 1;
constexpr int INTERSTITIAL = 2;
constexpr int TEST_INTERSTITIAL = 0;

/// A video network that has what the test gives it, and tells from a thread of its own, as networks do.
class ScriptedNetwork final : public VideoAdSdk {
public:
    // Keeps a plain pointer to the delegate, which is not owned and must outlive the network's
    // last tell().
    void initReward(const std::string& id, RewardVideoDelegate& delegate) override {
        rewardIds.push_back(id);
        reward_ = &delegate;
    }
    bool isRewardPrepared(const std::string& /*id*/) const override { return prepared; }
    // Only notes the request; the test plays the video itself by telling Started, Finished or
    // Closed.
    void playReward(const std::string& id) override { played.push_back(id); }

    void initNative(const std::string& id, NativeVideoDelegate& delegate) override {
        nativeIds.push_back(id);
        native_ = &delegate;
    }
    void loadNative(const std::string& id) override { loads.push_back(id); }
    void showNative(const std::string& /*id*/, const Rect& pixels) override { shown.push_back(pixels); }
    void disableNative(const std::string& id) override { disabled.push_back(id); }

    // Joining means that the delegate has been called when this returns, though from another
    // thread, so events it posts may still be waiting for the next frame. initReward must have
    // come first, or there is no delegate to tell.
    void tell(RewardVideoDelegate::News news) const {
        std::thread([this, news] { reward_->onRewardVideo(news); }).join();
    }
    void tell(NativeVideoDelegate::News news) const {
        std::thread([this, news] { native_->onNativeVideo(news); }).join();
    }

    bool prepared = false;
    std::vector<std::string> rewardIds, played, nativeIds, loads, disabled;
    std::vector<Rect> shown;

private:
    RewardVideoDelegate* reward_ = nullptr;
    NativeVideoDelegate* native_ = nullptr;
};

class Advertising : public GameTest {
protected:
    /// Whatever the video networks post from now on, in order, with its payload.
    void listenToVideoEvents() {
        // The name is captured by value, since the loop variable is gone when an event arrives.
        for (const char* name : {EVENT_ADORURI_MOVIE_ENABLED, EVENT_ADORURI_MOVIE_LOADED, EVENT_ADORURI_MOVIE_COMPLETED,
                                 EVENT_UA_MOVIE_ENABLED, EVENT_UA_MOVIE_LOADED, EVENT_UA_MOVIE_COMPLETED})
            events().listen(name, nullptr, [this, name](const Value& payload) {
                // An event without a payload is noted by its name alone, one with payload 1 as the
                // name, a space and 1.
                heard.push_back(payload.isNull() ? std::string(name)
                                                 : format("%s %s", name, payload.asString().c_str()));
            });
    }
    std::vector<std::string> takeHeard() {
        // News told from another thread is delivered in a frame, so one runs first; the exchange
        // then leaves the list empty for the next call.
        player.nextFrame();
        return std::exchange(heard, {});
    }
    /// The names of the host's methods that were called since the last call.
    std::vector<std::string> takeHostCalls() {
        // Class, name and JNI signature are joined, as in UnityAdsModule.showMovie()V. The host's
        // own list is left whole and only the mark moves to its end, so arguments can still be
        // read from it by index.
        std::vector<std::string> names;
        for (std::size_t index = hostCallsSeen_; index < device.getHost().getCalls().size(); ++index) {
            const RecordingHost::Call& call = device.getHost().getCalls()[index];
            names.push_back(call.className + "." + call.name + call.signature);
        }
        hostCallsSeen_ = device.getHost().getCalls().size();
        return names;
    }

    ScriptedNetwork network;
    std::vector<std::string> heard;
    // Both ids are in place from the fixture's construction, before a test starts the game and
    // initialises the ads.
    ScopedValue<std::string> rewardId{AD_ID_ADF_REWARD, REWARD_ID};
    ScopedValue<std::string> nativeId{AD_ID_ADF_NATIVE, NATIVE_ID};

private:
    std::size_t hostCallsSeen_ = 0;
};

TEST_F(Advertising, WithoutANetworkNoVideoIsEverReady) {
    for (const Language language : {Language::Japanese, Language::English}) {
        start({.language = language});
        listenToVideoEvents();
        AdController::initAdPre();
        AdController::initAd();
        // For Japanese, true asks for the answer as an event as well; the check with false in the
        // next test posts nothing.
        EXPECT_FALSE(AdController::checkShowMovie(true));
        AdController::showMovie();
        EXPECT_FALSE(AdController::checkShowNative());
        AdController::showNativeAd(AdController::Placement::Result);
        // Only the network of Japanese tells its answer as an event.
        const std::vector<std::string> expected =
            language == Language::Japanese ? std::vector<std::string>{std::string(EVENT_ADORURI_MOVIE_ENABLED) + " 0"}
                                           : std::vector<std::string>{};
        EXPECT_EQ(takeHeard(), expected);
    }
}

TEST_F(Advertising, JapaneseVideosComeFromTheNetworkAndOnlyAWatchedOneIsCompleted) {
    start({.language = Language::Japanese});
    // Attached before initAd, which hands the reward id and the delegate to the network.
    AttachedSdk<VideoAdSdk>::attach(network);
    listenToVideoEvents();
    AdController::initAd();
    EXPECT_THAT(network.rewardIds, ElementsAre(REWARD_ID));
    EXPECT_STREQ(AdController::getMovieCompleteCE(), EVENT_ADORURI_MOVIE_COMPLETED);

    AdController::showMovie();
    EXPECT_THAT(network.played, IsEmpty());
    // The flag is the answer the network gives when asked, the news is what posts the event; the
    // test has to keep the two in agreement.
    network.prepared = true;
    network.tell(RewardVideoDelegate::News::Prepared);
    EXPECT_THAT(takeHeard(), ElementsAre(EVENT_ADORURI_MOVIE_LOADED));
    EXPECT_TRUE(AdController::checkShowMovie(false));
    EXPECT_THAT(takeHeard(), IsEmpty());

    const std::string completed = EVENT_ADORURI_MOVIE_COMPLETED;
    using News = RewardVideoDelegate::News;
    // Finished before Closed counts as watched and posts 1, Closed without it posts nothing, and
    // Failed posts 0.
    const std::pair<std::vector<News>, std::vector<std::string>> plays[] = {
        {{News::Started, News::Finished, News::Closed}, {completed + " 1"}},
        {{News::Started, News::Closed}, {}},
        {{News::Failed}, {completed + " 0"}},
    };
    for (const auto& [news, expected] : plays) {
        AdController::showMovie();
        for (const News item : news)
            network.tell(item);
        EXPECT_EQ(takeHeard(), expected) << news.size();
    }
    // The request made before the video was prepared never reached the network, so there are three
    // plays and not four.
    EXPECT_EQ(network.played.size(), 3U);
}

TEST_F(Advertising, OtherLanguagesAskTheHostsVideoModule) {
    start();
    listenToVideoEvents();
    EXPECT_STREQ(AdController::getMovieEnableCE(), EVENT_UA_MOVIE_ENABLED);
    EXPECT_STREQ(AdController::getMovieLoadedCE(), EVENT_UA_MOVIE_LOADED);
    // Drops the calls made while the game started, which would otherwise head the list below.
    takeHostCalls();
    EXPECT_FALSE(AdController::checkShowMovie(true));
    // Until a result is set the host's answer counts as no.
    device.getHost().setResult("checkShowMovie", Value(true));
    EXPECT_TRUE(AdController::checkShowMovie(true));
    AdController::showMovie();
    EXPECT_THAT(takeHostCalls(), ElementsAre("UnityAdsModule.checkShowMovie(Z)Z", "UnityAdsModule.checkShowMovie(Z)Z",
                                             "UnityAdsModule.showMovie()V"));

    for (const char* callback : {"onMovieLoaded", "onMovieCompleted", "onMovieCancelled"})
        deliverHostCallback(callback);
    deliverHostCallback("onMovieEnabled", {1});
    // A cancelled video comes through the completed event too, with 0 in place of 1.
    EXPECT_THAT(takeHeard(),
                ElementsAre(std::string(EVENT_UA_MOVIE_LOADED) + " 1", std::string(EVENT_UA_MOVIE_COMPLETED) + " 1",
                            std::string(EVENT_UA_MOVIE_COMPLETED) + " 0", std::string(EVENT_UA_MOVIE_ENABLED) + " 1"));
}

TEST_F(Advertising, BannersAndInterstitialsGoToTheHostWithTheTestIdsWhenAsked) {
    const ScopedValue banner(AD_ID_BANNER, std::string("banner"));
    const ScopedValue testBanner(AD_ID_BANNER_TEST, std::string("test-banner"));
    start();
    const auto& calls = device.getHost().getCalls();
    for (const bool testIds : {false, true}) {
        const ScopedValue useTestIds(DEBUG_ADMOB_TEST_ID_USE, testIds);
        takeHostCalls();
        // An index rather than a reference to the call, because the list grows with the following
        // calls and may move its elements.
        const std::size_t first = calls.size();
        AdController::initAd();
        AdController::showBannerAd(BANNER);
        AdController::hideBannerAd(BANNER);
        AdController::showInterStitial(INTERSTITIAL);
        EXPECT_THAT(takeHostCalls(),
                    ElementsAre("AdmobModule.createAdViewBottom(Ljava/lang/String;Z)V",
                                "AdmobIsModule.initAd(Ljava/lang/String;)V", "AdmobModule.showAdView(I)V",
                                "AdmobModule.hideAdView(I)V", "AdmobIsModule.showAd(I)V"));
        EXPECT_THAT(calls[first].arguments, ElementsAre(testIds ? "test-banner" : "banner", false));
        // With the test ids the interstitial asked for as 2 goes out as 0.
        EXPECT_THAT(calls.back().arguments, ElementsAre(testIds ? TEST_INTERSTITIAL : INTERSTITIAL));
    }
}

TEST_F(Advertising, ANativeVideoShowsOnlyOnceLoadedCentredAtItsPlaceAndIsReplacedWhenHidden) {
    start();
    AttachedSdk<VideoAdSdk>::attach(network);
    AdController::initAdPre();
    EXPECT_THAT(network.nativeIds, ElementsAre(NATIVE_ID));
    // Asking is also what starts a load: the answer is no, but the network has now been asked for
    // a video.
    EXPECT_FALSE(AdController::checkShowNative());
    EXPECT_THAT(network.loads, ElementsAre(NATIVE_ID));
    // Nothing is loaded yet, so the request is dropped and not kept for later.
    AdController::showNativeAd(AdController::Placement::Evolution);
    EXPECT_THAT(network.shown, IsEmpty());

    network.tell(NativeVideoDelegate::News::FailedToLoad);
    player.nextFrame();
    // Asked again after a failure, it tries again.
    EXPECT_FALSE(AdController::checkShowNative());
    EXPECT_EQ(network.loads.size(), 2U);
    network.tell(NativeVideoDelegate::News::Loaded);
    player.nextFrame();
    EXPECT_TRUE(AdController::checkShowNative());
    EXPECT_EQ(network.loads.size(), 2U);
    for (const auto placement :
         {AdController::Placement::Result, AdController::Placement::Evolution, AdController::Placement::Inst})
        AdController::showNativeAd(placement);
    ASSERT_EQ(network.shown.size(), 3U);
    const float frameWidth = device.getFrameSize().width;
    for (const Rect& pixels : network.shown)
        EXPECT_NEAR(pixels.x + pixels.width / 2, frameWidth / 2, PIXEL);
    // Derived from the first rectangle: if 568 points cover 426 pixels, a point is 0.75 pixels, so
    // the height should be 240, the large width 450 and the two bottoms 111.75 pixels apart.
    const float pixelsPerPoint = network.shown[0].width / SMALL_VIDEO_WIDTH;
    EXPECT_NEAR(network.shown[0].height, SMALL_VIDEO_HEIGHT * pixelsPerPoint, PIXEL);
    EXPECT_NEAR(network.shown[2].width, LARGE_VIDEO_WIDTH * pixelsPerPoint, PIXEL);
    // The evolution's video stands higher than the result's: the rectangles are measured from the top.
    EXPECT_NEAR(network.shown[0].y - network.shown[1].y,
                (EVOLUTION_VIDEO_BOTTOM - RESULT_VIDEO_BOTTOM) * pixelsPerPoint, PIXEL);

    AdController::hideNativeAd();
    EXPECT_THAT(network.disabled, ElementsAre(NATIVE_ID));
    EXPECT_EQ(network.loads.size(), 3U) << "the next one is loaded at once";
    EXPECT_FALSE(AdController::checkShowNative());
}

// The video buttons.

class MovieButtons : public GameTest {
protected:
    static constexpr const char* SHOP_TIMER = "TimeNo12";
    /// The video button within either kind of row.
    static constexpr int TAG_VIDEO_BUTTON = 20;

    // Stores the start of the wait rather than its end, so a larger secondsAgo leaves less to
    // wait.
    static void storeWaitStart(int secondsAgo) {
        keyValueStore().setInteger(SHOP_TIMER, QXTimeRecovery::getNowTime() - secondsAgo);
    }
    static std::string waitText(const char* time) { return text(Text::ShopVideoWait) + " " + time; }
    int savedAvailability(const char* key) { return savedGameAfterLeaving(key); }
};

TEST_F(MovieButtons, TheShopButtonCountsDownItsWaitAndThenOffersAVideo) {
    start({.game = {{"MovieAdEnable03", 0}}});
    storeWaitStart(100);
    const Weak<ShopMovieAdButton> row = show(ShopMovieAdButton::create());
    // The full wait is 4 hours, 14400 s; 100 s of it are gone, and the 14300 s left read 3:58:20.
    EXPECT_TRUE(screen::showsText(waitText("3:58:20")));
    const Button* button = row->getChildByTag<Button>(TAG_VIDEO_BUTTON);
    EXPECT_FALSE(button->isEnabled());
    player.wait(1s);
    EXPECT_TRUE(screen::showsText(waitText("3:58:19")));

    storeWaitStart(SEC_WAIT_MOVIEAD03 - 1);
    // The row has to take up the new start; one second short of the full wait leaves 0:00:01.
    row->startTimer();
    EXPECT_TRUE(screen::showsText(waitText("0:00:01")));
    player.wait(1.5s);
    EXPECT_TRUE(screen::showsText(text(Text::ShopVideoReady)));
    EXPECT_TRUE(button->isEnabled());
    EXPECT_EQ(savedAvailability("MovieAdEnable03"), 1);

    // The shop holds it while a purchase is pending, then gives back what is stored.
    row->setMenuEnabledFromWithOut(false);
    EXPECT_FALSE(button->isEnabled());
    row->setMenuEnabledFromWithOut(true);
    EXPECT_TRUE(button->isEnabled());

    int shopDismissed = 0;
    events().listen(CUSTOM_EVENT_SHOP_STARTMOVIEAD, nullptr, [&](const Value&) { ++shopDismissed; });
    // Starting a video does four things at once: it posts the event that dismisses the shop,
    // disables the button, begins a new full wait and stores 0.
    row->movieStarted();
    EXPECT_EQ(shopDismissed, 1);
    EXPECT_FALSE(button->isEnabled());
    EXPECT_TRUE(screen::showsText(waitText("4:00:00")));
    EXPECT_EQ(savedAvailability("MovieAdEnable03"), 0);
}

TEST_F(MovieButtons, TheMainScreensButtonOffersAVideoUntilOneHasStarted) {
    start();
    const Weak<MovieAdButton> movie = show(MovieAdButton::create());
    const Button* button = movie->getChildByTag<Button>(TAG_VIDEO_BUTTON);
    ASSERT_TRUE(button->isEnabled());
    int offers = 0;
    events().listen(CUSTOM_EVENT_SHOW_MOVIEADPOP_FROM_BUTTON, nullptr, [&](const Value&) { ++offers; });
    // The tap only posts the offer; the wait begins with the event posted below.
    player.tap(screen::centerOf(*button));
    EXPECT_EQ(offers, 1);

    events().post(CUSTOM_EVENT_MOVIEAD_ENABLED_TO_BUTTON);
    EXPECT_FALSE(button->isEnabled());
    EXPECT_EQ(savedAvailability("MovieAdEnable01"), 0);
    player.wait(std::chrono::seconds(SEC_WAIT_MOVIEAD01));
    EXPECT_TRUE(button->isEnabled());
    EXPECT_EQ(savedAvailability("MovieAdEnable01"), 1);
}

TEST_F(MovieButtons, TheReminderIsForTheMomentTheSpecialFoodIsFull) {
    // The delay is the time left for the next special food plus a full recovery for each one
    // missing after it. With 2 of it and 60 s left only one is missing, so 60; with 1 and 1800 s
    // left it is 1800 + 3600 = 5400. At the maximum there is nothing to wait for.
    const std::tuple<CharaType, int, int, int, Text> cases[] = {
        {CharaType::A, 1, 1800, 5400, Text::FoodReadyA},
        {CharaType::B, 2, 60, 60, Text::FoodReadyB},
        {CharaType::A, MAX_FOOD_SPECIAL, 1800, 0, Text::FoodReadyA},
    };
    for (const auto& [chara, food, secondsLeft, delay, message] : cases) {
        // The count goes into both places, so it holds for either character.
        start({.specialFood = food, .game = {{"FoodSpecial2", food}}});
        const std::size_t before = device.getHost().getCalls().size();
        LocalNotificationCustom::setSpFoodRecover(chara, secondsLeft);
        // Copies this round's calls alone, so the indices below start at 0 in each round.
        std::vector<RecordingHost::Call> calls(device.getHost().getCalls().begin() + static_cast<long>(before),
                                               device.getHost().getCalls().end());
        ASSERT_GE(calls.size(), 2U);
        // Both reminders are withdrawn first, whichever character is asked for, so at most the one
        // set after them remains.
        EXPECT_THAT(calls[0],
                    FieldsAre("LocalNotification", "cancelLocalNotification", "(I)V", ValueVector{LOCAL_NOTIF_TAG_A}));
        EXPECT_THAT(calls[1],
                    FieldsAre("LocalNotification", "cancelLocalNotification", "(I)V", ValueVector{LOCAL_NOTIF_TAG_B}));
        if (delay == 0) {
            EXPECT_EQ(calls.size(), 2U);
            continue;
        }
        ASSERT_EQ(calls.size(), 3U);
        const int tag = chara == CharaType::A ? LOCAL_NOTIF_TAG_A : LOCAL_NOTIF_TAG_B;
        EXPECT_THAT(calls[2], FieldsAre("LocalNotification", "setLocalNotification", "(Ljava/lang/String;II)V",
                                        ValueVector{text(message), delay, tag}));
    }
}

}
