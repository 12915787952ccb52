/*
 * Follows the saved review status through its two sources of change, the server's answer and the
 * player's choice in the popup. Both addresses are redirected for each test, so requests reach a
 * local WebServer and the store link is only recorded by the device. Most tests seed the status
 * with start(), act, and then read it back from the save.
 */
#include "config/Settings.h"
#include "engine/web/HttpClient.h"
#include "engine/widgets/Button.h"
#include "main/MainLayer.h"
#include "rewards/HttpConnectForWQ.h"
#include "rewards/ReviewPopup.h"
#include "support/GameTest.h"
#include "support/WebServer.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr const char* STATUS = "AppReviewStatus";

class Review : public GameTest {
protected:
    void startWithStatus(int status) { start({.main = {{STATUS, status}}}); }

    // Shows the popup directly, whatever the saved status is. Each answer is appended to answers:
    // false for later, true for a review.
    void askForReview() {
        auto* popup = ReviewPopup::create();
        popup->setChara(CharaType::A);
        popup->addCloseReviewEventListener([this](Ref*, bool reviewed) { answers.push_back(reviewed); });
        show(popup);
    }

    // Needs a main screen, since the request is made by MainLayer.
    void askServer() {
        screen::find<MainLayer>()->checkWQServerAppReviewStatus();
        awaitAnswers(player);
    }

    // Members are initialised in the order of declaration, so server must stay above endpoint,
    // which asks it for an address.
    WebServer server;
    ScopedValue<std::string> endpoint{URL_WQ_REVIEWPOP_ACTIVE, server.addressOf("/")};
    ScopedValue<std::string> store{URL_ANDROID_STORE, "https://store.example/app?id=1"};
    std::vector<bool> answers;
};

TEST_F(Review, LaterStoresNothingAndAgreeingOpensTheStoreOnceAndEndsTheAsking) {
    startWithStatus(WQ_SERVER_STATUS_NG);
    askForReview();
    screenshot("review");
    tap(Text::ReviewLater);
    settle();
    EXPECT_EQ(savedMain(STATUS), WQ_SERVER_STATUS_NG);
    EXPECT_THAT(device.getOpenedUrls(), IsEmpty());

    askForReview();
    tap(Text::WriteReview);
    // The second tap hits a popup that has already been answered. It must add neither another
    // entry to answers nor another opened address.
    tap(Text::WriteReview);
    settle();
    EXPECT_EQ(screen::find<ReviewPopup>(), nullptr);
    EXPECT_THAT(answers, ElementsAre(false, true));
    EXPECT_EQ(savedMain(STATUS), WQ_SERVER_STATUS_END);
    EXPECT_THAT(device.getOpenedUrls(), ElementsAre(URL_ANDROID_STORE));
    askServer();
    EXPECT_THAT(server.getRequests(), IsEmpty());
}

TEST_F(Review, TheClosingPopupStopsPlayWhileItIsOpen) {
    start();
    screen::find<MainLayer>()->showEndReviewPopup();
    settle();
    screenshot("end-review");
    EXPECT_FALSE(screen::findButton(text(Text::Outing))->isEnabled());
    tap("pb_close.png");
    settle();
    EXPECT_TRUE(screen::findButton(text(Text::Outing))->isEnabled());
}

TEST_F(Review, OnlyAZeroFromTheServerSwitchesTheRequestOn) {
    startWithStatus(WQ_SERVER_STATUS_NG);
    for (const char* body : {"1", "2", "", "<html>Sign in</html>"}) {
        server.serve("/", body);
        askServer();
        EXPECT_EQ(savedMain(STATUS), WQ_SERVER_STATUS_NG) << body;
    }
    // The line break after the digit must not spoil the match.
    server.serve("/", "0\n");
    askServer();
    EXPECT_EQ(savedMain(STATUS), WQ_SERVER_STATUS_OK);
}

TEST_F(Review, ALateZeroDoesNotUndoAReview) {
    startWithStatus(WQ_SERVER_STATUS_NG);
    server.serve("/", "0");
    // Holding the answer back lets the review be saved first. The 0 that is released afterwards
    // would otherwise turn END back into OK.
    server.stall("/");
    screen::find<MainLayer>()->checkWQServerAppReviewStatus();
    askForReview();
    tap(Text::WriteReview);
    server.release("/");
    awaitAnswers(player);
    EXPECT_EQ(savedMain(STATUS), WQ_SERVER_STATUS_END);
}

TEST_F(Review, WhatIsNoStatusIsReportedAsAnError) {
    startAtTitle();
    auto* client = show(HttpConnectForWQ::create());
    std::vector<int> statuses;
    client->addHttpConnectEventListener([&statuses](Ref*, int status) { statuses.push_back(status); });
    // Results line up with the addresses in order: " 2" gives 2 despite its space, while the 500
    // gives -1 although its body is a valid 0.
    for (const std::string& address :
         {server.serve("/two", " 2"), server.serve("/empty", ""), server.serve("/words", "OK"),
          server.serve("/failed", "0", 500), std::string()}) {
        const ScopedValue asked(URL_WQ_REVIEWPOP_ACTIVE, address);
        client->startConnect();
        awaitAnswers(player);
    }
    EXPECT_THAT(statuses, ElementsAre(2, WQ_SERVER_STATUS_NG, -1, -1, -1));

    EXPECT_EQ(HttpConnectForWQ::checkResponseHeader(nullptr), -1);
    for (const char* tag : {"", "GET_OTHER"}) {
        // The response succeeded and its body is a 0, so the -1 can only come from the tag.
        const HttpResponse response{{.succeeded = true, .body = "0"}, {"", tag}};
        EXPECT_EQ(HttpConnectForWQ::checkResponseHeader(&response), -1) << tag;
    }
}

}
