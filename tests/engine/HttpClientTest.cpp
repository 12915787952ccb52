/*
 * Sends requests through the HTTP client to a web server that each test has for itself, and checks
 * the answers. send() sets a request going and notes its answer in responses; fetch() sends one
 * for the scene and waits until the answer is in. Tests that act while a request is under way call
 * send() themselves and stall the page, so that the answer cannot overtake them.
 */
#include "engine/web/HttpClient.h"

#include "support/DeviceTest.h"
#include "support/WebServer.h"

using namespace engine;
using testing::HasSubstr;

namespace {

class Http : public EngineTest {
protected:
    void send(const std::string& address, Ref* owner) {
        httpClient().send({address, "tag"}, owner, [this](const HttpResponse& response) {
            EXPECT_EQ(std::this_thread::get_id(), testThread_);
            responses.push_back(response);
        });
    }

    HttpResponse fetch(const std::string& address) {
        responses.clear();
        send(address, &scene());
        // An answer must not come from within send(), not even for an address that is turned down
        // as no web address.
        EXPECT_THAT(responses, testing::IsEmpty());
        awaitAnswers(player);
        return responses.at(0);
    }

    WebServer server;
    std::vector<HttpResponse> responses;

private:
    std::thread::id testThread_ = std::this_thread::get_id();
};

TEST_F(Http, FollowsRedirectsAndHandsTheBodyToTheMainThread) {
    // The length is given because the string would otherwise end at the zero byte and hold only
    // "a".
    const std::string body("a\0b", 3);
    const std::string page = server.serve("/page", body);
    const HttpResponse response = fetch(server.redirect("/moved", "/page"));
    EXPECT_TRUE(response.succeeded);
    EXPECT_EQ(response.statusCode, 200);
    EXPECT_EQ(response.body, body);
    EXPECT_EQ(response.address, page);
    EXPECT_EQ(response.request.tag, "tag");
}

TEST_F(Http, WhatGoesWrongIsAFailureWithAReasonAndNoBody) {
    // The file exists, so that a request for it cannot fail merely because nothing is there.
    writeFile("secret", "secret");
    const std::string file = "file://" + pathOf("secret");
    const RefusingAddress refusing;
    const std::string refused = refusing.addressOf("/");
    WebServer impostor(WebServer::Security::SelfSigned);
    // Each reason is a part of the expected error. /cut, for one, announces 9 bytes and sends 1,
    // which leaves 8 remaining.
    const std::pair<std::string, const char*> cases[] = {
        {server.serve("/broken", "0", 500), "500"},
        {server.serveRaw("/cut", "HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\n0"), "remaining"},
        {server.redirect("/loop", "/loop"), "redirects"},
        {server.redirect("/file", file), "file"},
        {server.redirect("/ftp", "ftp://127.0.0.1/"), "ftp"},
        {file, "Not a web address"},
        {"127.0.0.1", "Not a web address"},
        {"", "Not a web address"},
        {refused, "connect"},
        {impostor.serve("/", "0"), "certificate"},
    };
    for (const auto& [address, reason] : cases) {
        const HttpResponse response = fetch(address);
        EXPECT_FALSE(response.succeeded) << address;
        EXPECT_EQ(response.body, "") << address;
        EXPECT_THAT(response.error, HasSubstr(reason)) << address;
    }
}

TEST_F(Http, TheBodyIsBoundedAlsoWhenItsLengthIsNotAnnounced) {
    const std::string largest(HttpLimits().maxBodyBytes, 'x');
    EXPECT_EQ(fetch(server.serve("/fits", largest)).body.size(), largest.size());
    // One byte over the bound and no Content-Length, so the excess shows only as the bytes come
    // in.
    EXPECT_THAT(fetch(server.serveRaw("/over", "HTTP/1.1 200 OK\r\n\r\nx" + largest)).error, HasSubstr("too large"));
}

TEST_F(Http, ASilentServerTimesOut) {
    httpClient().setLimits({.timeout = 50ms});
    EXPECT_THAT(fetch(server.stall("/slow")).error, testing::ContainsRegex("timed out|[Tt]imeout"));
}

TEST_F(Http, ACallerThatIsFreedBeforeTheAnswerIsNotCalled) {
    server.serve("/slow", "late");
    Handle<Ref> caller = makeHandle<Ref>();
    send(server.stall("/slow"), caller.get());
    // The same page for an owner that lives on: its answer proves that the server did reply, so
    // the other caller's silence means something.
    send(server.addressOf("/slow"), &scene());
    ASSERT_TRUE(server.waitForRequest("/slow"));
    player.wait(1s);
    caller = nullptr;
    server.release("/slow");
    awaitAnswers(player);
    ASSERT_EQ(responses.size(), 1U);
    EXPECT_EQ(responses[0].body, "late");
}

TEST_F(Http, TheEnginesEndBreaksOffARequestInFlight) {
    // With a timeout of twice PATIENCE, an end that waited for the request to time out would miss
    // the bound below.
    httpClient().setLimits({.timeout = 2 * WebServer::PATIENCE});
    send(server.stall("/slow"), &scene());
    ASSERT_TRUE(server.waitForRequest("/slow"));
    const auto before = std::chrono::steady_clock::now();
    player.kill();
    EXPECT_LT(std::chrono::steady_clock::now() - before, WebServer::PATIENCE);
    EXPECT_THAT(responses, testing::IsEmpty());
}

}
