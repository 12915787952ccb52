/*
 * Calls the static link functions and compares what reached the simulated host: class, method
 * name, JNI signature and arguments.
 */
#include "framework/NativeLink.h"

#include "support/DeviceTest.h"

using namespace engine;

namespace {

using NativeLinkTest = EngineTest;

// FieldsAre matches the four fields of a recorded call in their declared order, so reordering them
// there breaks this matcher.
auto isCall(const char* name, const char* signature, const ValueVector& arguments) {
    return testing::FieldsAre("AppActivity", name, signature, arguments);
}

TEST_F(NativeLinkTest, CallsTheActivitysMethodsByTheirSignatures) {
    NativeLink::launchUrl("https://example.org/");
    // The second text is expected to arrive as it is, not yet percent-encoded.
    NativeLink::launchUrlEncording("https://example.org/?q=", "米莉");
    NativeLink::sendGATrackView("title");
    NativeLink::sendGATrackEvent("play", "feed", "dewdrop", 3);
    EXPECT_THAT(
        device.getHost().getCalls(),
        testing::ElementsAre(isCall("launchUrl", "(Ljava/lang/String;)V", {"https://example.org/"}),
                             isCall("launchUrlEncording", "(Ljava/lang/String;Ljava/lang/String;)V",
                                    {"https://example.org/?q=", "米莉"}),
                             isCall("GATrackView", "(Ljava/lang/String;)V", {"title"}),
                             isCall("GATrackEvent", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V",
                                    {"play", "feed", "dewdrop", 3})));
}

TEST_F(NativeLinkTest, TheVersionIsAQuestionMarkWhenTheHostCannotSay) {
    device.getHost().setResult("getViersionName", "1.2");
    EXPECT_EQ(NativeLink::getVersion(), "1.2");
    // Takes back the result set above, so an answer remembered from the first question would fail
    // here.
    device.getHost().setResult("getViersionName", std::nullopt);
    EXPECT_EQ(NativeLink::getVersion(), "?");
}

}
