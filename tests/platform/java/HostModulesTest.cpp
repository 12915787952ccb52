/*
 * Runs the game's host-facing functions against the recording host, then makes each recorded call
 * again on a real Java machine, so that a class, method or signature that does not match shows as
 * a failure. The fixture remembers how far it has replayed, which lets the test alternate between
 * a batch of calls and a check. Java's own notes come back as one text with a line for each call,
 * and are compared in order.
 */
#include "JavaMachine.h"

#include "framework/NativeLink.h"
#include "platform/java/JavaHost.h"
#include "rewards/Vrkmanager.h"
#include "rewards/ads/AdModules.h"
#include "rewards/ads/LocalNotificationModule.h"
#include "rewards/sharing/SNSModule.h"
#include "rewards/shop/InAppPurchaseJni.h"
#include "support/DeviceTest.h"

using namespace engine;
using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::StartsWith;

namespace {

/// What the game asks of the host, played back to Java classes that have the names and signatures of a phone's.
class HostModules : public EngineTest {
protected:
    /// Each call that the game made since the last time, made again on the Java machine. Gives what Java noted.
    std::vector<std::string> replayOnJava() {
        JavaHost java(javaMachine());
        const std::vector<RecordingHost::Call>& calls = device.getHost().getCalls();
        // Starts where the last replay stopped: after 12 recorded calls, the next one begins at
        // index 12.
        for (std::size_t index = replayed_; index < calls.size(); ++index) {
            const RecordingHost::Call& call = calls[index];
            const HostMethod method{call.className.c_str(), call.name.c_str(), call.signature.c_str()};
            // A void method gives an empty Value, which still counts as a result; only a failed
            // call gives nothing. The expectation is not fatal, so the remaining calls are
            // replayed too.
            EXPECT_TRUE(java.call(method, call.arguments).has_value())
                << call.className << "." << call.name << call.signature;
        }
        replayed_ = calls.size();
        // Asked of Java directly and not through the recording host, so this call does not join
        // the ones to replay.
        const std::optional<Value> noted = java.call({"HostModules", "takeCalls", "()Ljava/lang/String;"}, {});
        std::vector<std::string> lines;
        std::istringstream text(noted.value_or(Value()).asString());
        // A line break inside an argument would split its note in two, so the texts that the test
        // passes have none.
        for (std::string line; std::getline(text, line);)
            lines.push_back(line);
        return lines;
    }

private:
    std::size_t replayed_ = 0;
};

TEST_F(HostModules, EveryMethodThatTheGameCallsIsThereWithItsSignature) {
    // Three UTF-8 bytes for each Chinese character and four for the seedling, which is a surrogate
    // pair in Java, so both widths cross the bridge.
    const std::string text = "中文🌱";
    Vrkmanager::VrkManagerCallJni(COMMAND_VIDEO_ITEM);
    NativeLink::launchUrl("https://example.org/");
    NativeLink::launchUrlEncording("https://example.org/?q=", text);
    NativeLink::getVersion();
    NativeLink::sendGATrackView("main");
    NativeLink::sendGATrackEvent("video", "play", text, 3);
    SNSModule::launchTwitter(text, "share.png");
    SNSModule::launchTwitterURI(text, "share.png");
    SNSModule::launchWeibo(text, "share.png");
    InAppPurchaseJni::requestProduct();
    InAppPurchaseJni::requestPurchasing(2);
    InAppPurchaseJni::requestRestore();
    // ElementsAre wants these lines in this order and no others, so a function that reached Java
    // twice would fail here as well.
    EXPECT_THAT(replayOnJava(),
                ElementsAre("VrkCallJava ShowVideo_Item", "launchUrl https://example.org/",
                            "launchUrlEncording https://example.org/?q= " + text, "getViersionName", "GATrackView main",
                            "GATrackEvent video play " + text + " 3", "launchTwitter " + text + " share.png",
                            "launchTwitterURI " + text + " share.png", "launchWeibo " + text + " share.png",
                            "requestProduct", "requestPurchasing 2", "requestRestore"));

    AdmobModule::createAdViewTop("banner", true);
    AdmobModule::createAdViewBottom("banner", false);
    // The check below compares only the start and the end of this note, the name and the flag. The
    // number that arrives between them is left open.
    AdmobModule::createAdViewFromBottom("banner", 50, true);
    AdmobModule::showAdView(1);
    AdmobModule::hideAdView(1);
    AdmobIsModule::initAd("interstitial");
    AdmobIsModule::createAd("interstitial");
    AdmobIsModule::showAd(2);
    UnityAdsModule::init("videos");
    UnityAdsModule::showMovie();
    UnityAdsModule::hideMovie();
    UnityAdsModule::checkShowMovie(true);
    ADFBannerModule::initBanner("strip");
    ADFBannerModule::showBanner();
    ADFBannerModule::hideBanner();
    // Java's note puts the text before the 90, and of the three values in braces the expected line
    // holds only the 7.
    LocalNotificationModule::setLocalNotification(90, text, {"id", "key", 7});
    LocalNotificationModule::cancelLocalNotification({"id", "key", 7});
    EXPECT_THAT(replayOnJava(),
                ElementsAre("AdmobModule.createAdViewTop banner true", "AdmobModule.createAdViewBottom banner false",
                            AllOf(StartsWith("AdmobModule.createAdViewFromBottom banner "), EndsWith(" true")),
                            "AdmobModule.showAdView 1", "AdmobModule.hideAdView 1", "AdmobIsModule.initAd interstitial",
                            "AdmobIsModule.createAd interstitial", "AdmobIsModule.showAd 2",
                            "UnityAdsModule.init videos", "UnityAdsModule.showMovie", "UnityAdsModule.hideMovie",
                            "UnityAdsModule.checkShowMovie true", "AdfuriBanner.initBanner strip",
                            "AdfuriBanner.showBanner", "AdfuriBanner.hideBanner",
                            "LocalNotification.setLocalNotification " + text + " 90 7",
                            "LocalNotification.cancelLocalNotification 7"));
}

}
