/*
 * Loads small pages from a test server into a web view and checks the text on screen, the order of
 * the callbacks and the requests the server saw. The callbacks write into one list of strings, so
 * a test can compare a whole sequence. Answers arrive while frames pass: a test loads or taps,
 * calls awaitAnswers() and then reads the list. Links are followed by tapping the middle of their
 * text.
 */
#include "engine/web/WebView.h"

#include "engine/text/Label.h"
#include "support/DeviceTest.h"
#include "support/Screen.h"
#include "support/WebServer.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class WebViews : public EngineTest {
protected:
    WebViews() : view(add<WebView>(Size{640, 800})) {
        view->setJavascriptInterfaceScheme("market");
        view->setCallbacks({.shouldStartLoading =
                                [this](const std::string& address) {
                                    calls.push_back("start " + address);
                                    // An address ending in "refused" is recorded but not loaded.
                                    return !address.ends_with("refused");
                                },
                            .didFinishLoading = record("finish "),
                            .didFailLoading = record("fail "),
                            .schemeCalled = record("scheme ")});
    }

    std::function<void(const std::string&)> record(const std::string& what) {
        // The prefix is copied, as the returned function outlives the argument.
        return [this, what](const std::string& address) { calls.push_back(what + address); };
    }

    void show(const std::string& html) {
        view->loadURL(server.serve("/site/index", html));
        awaitAnswers(player);
        // Drops the calls of the page load, so the test starts from an empty record.
        calls.clear();
    }

    // Taps a text that must be on screen and returns the calls this caused, leaving the list empty
    // for the next tap.
    std::vector<std::string> follow(const std::string& text) {
        player.tap(screen::centerOfText(text));
        awaitAnswers(player);
        return std::exchange(calls, {});
    }

    WebServer server;
    WebView* view;
    std::vector<std::string> calls;
};

TEST_F(WebViews, ShowsWhatThereIsToReadInAPage) {
    // The title, script and style must stay hidden, the line break with its spaces shrinks to one
    // space, and the byte FF becomes a replacement character. Tags left open, like p and li, must
    // still end where the next one begins.
    show("<title>Title</title><h1>Tea &amp;\n  <b>cake</b></h1><script>run()</script><style>p {}</style>"
         "<p>See <a href=x>é 花 <i>😀</i></a>, then<br>\xFF<ul><li><p>one<li><img alt=two></ul>"
         "<table><tr><td>a<td>b</table>");
    EXPECT_THAT(screen::texts(), ElementsAre("Tea & cake", "See ", "é 花 😀", ", then", "�", "• one", "• two", "a b"));
}

TEST_F(WebViews, APageThatIsNestedWithoutEndIsShownAsFarAsItIsSane) {
    std::string html = "top";
    // Text before the nesting is kept and text beneath it is given up. Recursing once per level
    // could exhaust the stack at this depth.
    for (int depth = 0; depth < 100'000; ++depth)
        html += "<div>";
    show(html + "bottom");
    EXPECT_THAT(screen::texts(), ElementsAre("top"));
}

TEST_F(WebViews, CallsBackOnlyAfterLoadURLHasReturned) {
    // The second load replaces the first before a frame passes, so the empty address goes
    // unreported until it is loaded alone below.
    for (const char* address : {"", "market://details"})
        view->loadURL(address);
    EXPECT_THAT(calls, IsEmpty());
    awaitAnswers(player);
    view->loadURL("");
    awaitAnswers(player);
    EXPECT_THAT(calls, ElementsAre("scheme market://details", "start ", "fail "));
}

TEST_F(WebViews, ATapFollowsALinkFromWhereTheRedirectsLed) {
    server.serve("/site/index", "<p><a href=refused>no</a><p><a href=missing>gone</a><p><a href=../next>next</a>"
                                "<p><a href='market://details?id=1'>shop</a>"
                                "<p><a href=mailto:a@b.example>mail</a><p><a href=#top>top</a>");
    const std::string next = server.serve("/next", "Second page");
    const std::string missing = server.addressOf("/site/missing");
    // Links resolve against /site/index, where the redirect ended: "refused" becomes
    // /site/refused, while the address first asked for would have given /refused.
    view->loadURL(server.redirect("/", "/site/index"));
    awaitAnswers(player);
    calls.clear();

    EXPECT_THAT(follow("no"), ElementsAre("start " + server.addressOf("/site/refused")));
    EXPECT_THAT(follow("shop"), ElementsAre("scheme market://details?id=1"));
    EXPECT_THAT(follow("mail"), IsEmpty());
    EXPECT_THAT(follow("top"), IsEmpty());
    EXPECT_THAT(follow("gone"), ElementsAre("start " + missing, "fail " + missing));
    // Comes last, because it replaces the page that holds the other links. The failed load before
    // it must have left that page in place.
    EXPECT_THAT(follow("next"), ElementsAre("start " + next, "finish " + next));
    EXPECT_THAT(screen::texts(), ElementsAre("Second page"));
    // The refused address is absent, as it was turned down before any request.
    EXPECT_THAT(server.getRequests(), ElementsAre("/", "/site/index", "/site/missing", "/next"));
}

TEST_F(WebViews, ADragScrollsAndFollowsNoLink) {
    std::string html;
    for (int line = 0; line < 200; ++line)
        html += "<p><a href=x>Line " + std::to_string(line) + "</a>";
    show(html);
    // The drag starts on a link, so a release mistaken for a tap would show up in the calls.
    const Vec2 start = screen::centerOfText("Line 14");
    player.drag(start, start + Vec2{0, 600});
    awaitAnswers(player);
    player.draw();
    EXPECT_THAT(calls, IsEmpty());
    EXPECT_FALSE(screen::showsText("Line 5"));
    EXPECT_TRUE(screen::showsText("Line 24"));
}

TEST_F(WebViews, ALateAnswerReachesNeitherAViewThatMovedOnNorOneThatIsGone) {
    server.serve("/slow", "Late");
    auto* removed = add<WebView>(Size{640, 800});
    // Without shouldStartLoading this view records no start, just a finish that must not come.
    removed->setCallbacks({.didFinishLoading = record("removed ")});
    for (WebView* loader : {view, removed})
        loader->loadURL(server.stall("/slow"));
    // Lets both loads begin. Without this frame the next load would replace the first one
    // unreported.
    player.nextFrame();
    removed->removeFromParent();
    const std::string quick = server.serve("/quick", "Quick");
    view->loadURL(quick);
    player.nextFrame();
    server.release("/slow");
    awaitAnswers(player);
    EXPECT_THAT(calls, ElementsAre("start " + server.addressOf("/slow"), "start " + quick, "finish " + quick));
    EXPECT_THAT(screen::texts(), ElementsAre("Quick"));
}

}
