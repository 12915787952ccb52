/*
 * Calls the Java classes of the ad networks through the host, and turns what they call back into
 * log lines or events. The public functions differ in the helper they use: `callAndLogNews` only
 * logs the news, `callVideoModule` posts the EVENT_UA_ events, and `callAdfBanner` sets no
 * callbacks. The first two set their callbacks before they make the call, so that news sent during
 * it already finds a handler. The signatures are in JNI form, and have to agree with the Java
 * methods and with the order of the arguments.
 */
#include "rewards/ads/AdModules.h"

#include "config/Events.h"
#include "engine/Services.h"
#include "engine/base/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/ports/Host.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {

constexpr const char* BANNER_CLASS = "AdmobModule";
constexpr const char* INTERSTITIAL_CLASS = "AdmobIsModule";

// The callback names carry the class, as in "AdmobModule.onLoaded", which keeps the news of
// banners and interstitials apart. Each handler holds its own copy of the name, because the local
// string is gone by the time later news arrives.
void callAndLogNews(const HostMethod& method, const ValueVector& arguments) {
    for (const char* news : {"onLoaded", "onFailedToLoad", "onOpened", "onClosed", "onLeftApplication"}) {
        const std::string name = format("%s.%s", method.className, news);
        setHostCallback(name, [name](const Value&) { logDebug("[%s]", name.c_str()); });
    }
    platform().getHost().call(method, arguments);
}

// Completed and cancelled share one event and differ in its value, true or false.
std::optional<Value> callVideoModule(const char* name, const char* signature, const ValueVector& arguments = {}) {
    setHostCallback("onMovieLoaded", [](const Value&) { events().post(EVENT_UA_MOVIE_LOADED, true); });
    setHostCallback("onMovieCompleted", [](const Value&) { events().post(EVENT_UA_MOVIE_COMPLETED, true); });
    setHostCallback("onMovieCancelled", [](const Value&) { events().post(EVENT_UA_MOVIE_COMPLETED, false); });
    // The answer is a list, and its first entry says whether a video is ready.
    setHostCallback("onMovieEnabled",
                    [](const Value& answer) { events().post(EVENT_UA_MOVIE_ENABLED, answer.at(0).asInt()); });
    return platform().getHost().call({"UnityAdsModule", name, signature}, arguments);
}

void callAdfBanner(const char* name, const char* signature, const ValueVector& arguments = {}) {
    platform().getHost().call({"AdfuriBanner", name, signature}, arguments);
}

}

void AdmobModule::createAdViewTop(const std::string& id, bool visible) {
    callAndLogNews({BANNER_CLASS, "createAdViewTop", "(Ljava/lang/String;Z)V"}, {id, visible});
}

void AdmobModule::createAdViewBottom(const std::string& id, bool visible) {
    callAndLogNews({BANNER_CLASS, "createAdViewBottom", "(Ljava/lang/String;Z)V"}, {id, visible});
}

void AdmobModule::createAdViewFromBottom(const std::string& id, float offset, bool visible) {
    // The host takes pixels: at 1.5 pixels per point, an offset of 100 becomes 150.
    const double pixels = offset * director().getView()->getPixelsPerPoint();
    callAndLogNews({BANNER_CLASS, "createAdViewFromBottom", "(Ljava/lang/String;FZ)V"}, {id, pixels, visible});
}

void AdmobModule::showAdView(int banner) {
    callAndLogNews({BANNER_CLASS, "showAdView", "(I)V"}, {banner});
}

void AdmobModule::hideAdView(int banner) {
    callAndLogNews({BANNER_CLASS, "hideAdView", "(I)V"}, {banner});
}

void AdmobIsModule::initAd(const std::string& id) {
    callAndLogNews({INTERSTITIAL_CLASS, "initAd", "(Ljava/lang/String;)V"}, {id});
}

void AdmobIsModule::createAd(const std::string& id) {
    callAndLogNews({INTERSTITIAL_CLASS, "createAd", "(Ljava/lang/String;)V"}, {id});
}

void AdmobIsModule::showAd(int interstitial) {
    callAndLogNews({INTERSTITIAL_CLASS, "showAd", "(I)V"}, {interstitial});
}

void UnityAdsModule::init(const std::string& id) {
    callVideoModule("init", "(Ljava/lang/String;)V", {id});
}

void UnityAdsModule::showMovie() {
    callVideoModule("showMovie", "()V");
}

void UnityAdsModule::hideMovie() {
    callVideoModule("hideMovie", "()V");
}

bool UnityAdsModule::checkShowMovie(bool post) {
    // An empty result, when the host gave no answer, is turned into false before it is read.
    return callVideoModule("checkShowMovie", "(Z)Z", {post}).value_or(false).asBool();
}

void ADFBannerModule::initBanner(const std::string& id) {
    callAdfBanner("initBanner", "(Ljava/lang/String;)V", {id});
}

void ADFBannerModule::showBanner() {
    callAdfBanner("showBanner", "()V");
}

void ADFBannerModule::hideBanner() {
    callAdfBanner("hideBanner", "()V");
}
