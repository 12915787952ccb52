/*
 * Serves small pages from a test server and opens them in the privacy policy, the series popup,
 * the promotion and the web screen. ScopedValue puts an address into the settings for one scope,
 * and awaitAnswers lets the requests finish before the screen is examined. Because the server can
 * also fail an answer or hold it back until released, the tests can look at a page before, during
 * and after loading.
 */
#include "config/Events.h"
#include "config/Settings.h"
#include "config/Sounds.h"
#include "config/Switches.h"
#include "core/PrivacyPolicyPopup.h"
#include "core/TitleLayer.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/web/HttpClient.h"
#include "engine/widgets/Button.h"
#include "main/MainLayer.h"
#include "rewards/OwnAdPop.h"
#include "rewards/SeriesWebPopup.h"
#include "support/GameTest.h"
#include "support/WebServer.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr const char* CLOSE = "pb_close.png";
/// The web screen's way back.
constexpr const char* HOME = "main_ui_home.png";
constexpr const char* STORE_LINK = "https://store.example/app?id=2";

class WebPages : public GameTest {
protected:
    WebPages() {
        // The two links test how a host is compared: the first has the store's host in capitals
        // and must still match, the second only names it in the query and must not.
        std::string html = "<h1>Our games</h1><p>Grown in a glasshouse, one at a time. 温室で育てました。 Get "
                           "<a href='https://STORE.example/app?id=2'>the sequel</a> in the store, or read "
                           "<a href='/news?from=store.example'>the news</a>.";
        for (int item = 0; item < 20; ++item)
            html += "<li>Another title, with a description that is long enough to need a second line.";
        page = server.serve("/", html);
    }

    // A link that opens outside leaves the page as it was, so another link on it can be followed
    // next.
    void follow(const std::string& link) {
        player.tap(screen::centerOfText(link));
        awaitAnswers(player);
    }

    /// As its opener would: without showing it.
    Weak<OwnAdPop> addPromotion(const std::string& address) {
        // The address is in force only until this function returns, so the popup has to pick it up
        // while it is created and added.
        const ScopedValue promotion(URL_ANDROID_OWN_AD, address);
        auto* popup = OwnAdPop::create();
        director().getRunningScene()->addChild(popup, 1000);
        return popup;
    }

    static bool isPlaying() { return screen::findButton(text(Text::Outing))->isEnabled(); }

    WebServer server;
    std::string page;
    // Shares its host with STORE_LINK but not its id, so a link can match by host only, not by the
    // whole address.
    ScopedValue<std::string> store{URL_ANDROID_STORE, "https://store.example/app?id=1"};
};

TEST_F(WebPages, TheTitleShowsThePrivacyPolicyAndClosesOneThatFailsToLoad) {
    const ScopedValue policy(URL_PRIVACY_POLICY, page);
    startAtTitle();
    screen::find<TitleLayer>()->showPrivacyPolicyPopup();
    awaitAnswers(player);
    settle();
    EXPECT_TRUE(screen::showsText("Our games"));
    screenshot("privacy-policy");
    tap(CLOSE);
    settle();
    EXPECT_EQ(screen::find<PrivacyPolicyPopup>(), nullptr);

    server.serve("/", "Out of order", 503);
    screen::find<TitleLayer>()->showPrivacyPolicyPopup();
    awaitAnswers(player);
    settle();
    EXPECT_EQ(screen::find<PrivacyPolicyPopup>(), nullptr);
}

TEST_F(WebPages, OnlyALinkToTheStoresOwnHostOpensOutsideTheGame) {
    const ScopedValue listed(APP_LIST_ENABLED, true);
    const ScopedValue series(URL_ALL_STORE_SERIES_AND, page);
    const std::string disguised =
        "http://store.example@" + server.addressOf("/last").substr(std::string_view("http://").size());
    server.serve("/news?from=store.example", "<a href='" + disguised + "'>More</a>");
    server.serve("/last", "The end");
    start();
    tap("main_ui_menu_app.png");
    awaitAnswers(player);
    settle();
    EXPECT_FALSE(isPlaying());
    screenshot("series-popup");

    follow("the sequel");
    follow("the news");
    follow("More");
    EXPECT_TRUE(screen::showsText("The end"));
    // Three links were followed, but only the first may reach the device; the other two pages
    // loaded inside the popup.
    EXPECT_THAT(device.getOpenedUrls(), ElementsAre(testing::StrCaseEq(STORE_LINK)));
    tap(CLOSE);
    settle();
    EXPECT_TRUE(isPlaying());
}

TEST_F(WebPages, ASeriesPageThatFailsClosesItsPopupAndPlayResumes) {
    const RefusingAddress refusing;
    const ScopedValue series(URL_ALL_STORE_SERIES_AND, refusing.addressOf("/"));
    start();
    events().post(CUSTOM_EVENT_POP_SERIES_WEB_OPEN);
    // Checked before any answer can be awaited: if play had never stopped, the last line would
    // prove nothing about its return.
    EXPECT_FALSE(isPlaying());
    awaitAnswers(player);
    settle();
    EXPECT_EQ(screen::find<SeriesWebPopup>(), nullptr);
    EXPECT_TRUE(isPlaying());
}

TEST_F(WebPages, ThePromotionDropsInOnlyOnceItsPageHasLoaded) {
    start();
    const Weak<OwnAdPop> popup = addPromotion(server.stall("/"));
    player.wait(2s);
    // The page is still held back, so not even the popup's picture may show after two seconds.
    EXPECT_FALSE(screen::showsPicture("popup_ad.png"));
    server.release("/");
    awaitAnswers(player);
    player.wait(1.6s);
    screenshot("promotion");

    follow("the sequel");
    settle();
    EXPECT_THAT(device.getOpenedUrls(), ElementsAre(testing::StrCaseEq(STORE_LINK)));
    tap(CLOSE);
    settle();
    EXPECT_FALSE(popup);
}

TEST_F(WebPages, APromotionWhosePageNeverComesDoesNotStayToSwallowTouches) {
    start();
    // A stalled request gets no answer at all, so the short limit is what ends it.
    httpClient().setLimits({.timeout = 50ms});
    for (const std::string& address : {server.stall("/"), std::string(), std::string(STORE_LINK)}) {
        const Weak<OwnAdPop> popup = addPromotion(address);
        awaitAnswers(player);
        settle();
        EXPECT_FALSE(popup) << address;
    }
}

TEST_F(WebPages, TheWebScreenShowsThePageAndLeadsBackOnce) {
    const ScopedValue apps(URL_ORVANA_APPS, page);
    start();
    events().post(CUSTOM_EVENT_TRANS_WEBSCENE);
    settle();
    awaitAnswers(player);
    EXPECT_EQ(screen::find<MainLayer>(), nullptr);
    EXPECT_TRUE(screen::showsText("Our games"));
    screenshot("web-screen");
    player.pressBack();

    tap(HOME);
    tap(HOME);
    settle();
    // Two taps on the way home must act as one: a single sound, and the scene stack as one return
    // leaves it.
    EXPECT_EQ(countPlays(SE_BUTTON01), 1);
    EXPECT_TRUE(isPlaying());
    EXPECT_EQ(director().getSceneCount(), 2U);
}

TEST_F(WebPages, TheWebScreenCanBeLeftWithoutAPageOrBeforeItComes) {
    start();
    for (const std::string& address : {std::string(), server.stall("/")}) {
        const ScopedValue apps(URL_ORVANA_APPS, address);
        events().post(CUSTOM_EVENT_TRANS_WEBSCENE);
        settle();
        EXPECT_THAT(screen::texts(), IsEmpty());
        tap(HOME);
        settle();
        ASSERT_NE(screen::find<MainLayer>(), nullptr);
    }
    // The answer is let go only after its web screen has been left, so a late page must not
    // disturb play.
    server.release("/");
    awaitAnswers(player);
    EXPECT_TRUE(isPlaying());
}

}
