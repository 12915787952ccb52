/*
 * Forwards the game's requests for ads to the network modules and supplies the ids. Reward videos
 * go to one of two networks, chosen by the language, while banners, interstitials and native
 * videos have a fixed one. `initAdPre` registers for native videos and `initAd` requests the
 * first, which is why they run in that order. No state is kept here: what is loaded is known to
 * the modules and their SDKs.
 */
#include "rewards/ads/AdController.h"

#include "config/Events.h"
#include "config/Settings.h"
#include "config/Switches.h"
#include "core/Languages.h"
#include "rewards/ads/ADFMovieRewardCustom.h"
#include "rewards/ads/ADFNativeCustom.h"
#include "rewards/ads/AdModules.h"

namespace {

/// The test id has a single interstitial.
constexpr int TEST_INTERSTITIAL = 0;

// Read again on each call, so the network and the event names change together with the language. A
// name fetched earlier belongs to the network of that time.
bool isJapanese() {
    return getLocaLizedLanguageWithDB() == Language::Japanese;
}

}

void AdController::initAdPre() {
    ADFNativeCustom::sharedInstance().init(AD_ID_ADF_NATIVE);
}

void AdController::initAd() {
    // The banner is created hidden, and waits for `showBannerAd`.
    AdmobModule::createAdViewBottom(DEBUG_ADMOB_TEST_ID_USE ? AD_ID_BANNER_TEST : AD_ID_BANNER, false);
    ADFMovieRewardCustom::sharedInstance().init(AD_ID_ADF_REWARD);
    AdmobIsModule::initAd(DEBUG_ADMOB_TEST_ID_USE ? AD_ID_INTERSTITIAL_TEST : AD_ID_INTERSTITIAL);
    ADFNativeCustom::sharedInstance().load(AD_ID_ADF_NATIVE);
}

void AdController::showBannerAd(int banner) {
    AdmobModule::showAdView(banner);
}

void AdController::hideBannerAd(int banner) {
    AdmobModule::hideAdView(banner);
}

void AdController::showInterStitial(int interstitial) {
    AdmobIsModule::showAd(DEBUG_ADMOB_TEST_ID_USE ? TEST_INTERSTITIAL : interstitial);
}

bool AdController::checkShowMovie(bool post) {
    return isJapanese() ? ADFMovieRewardCustom::sharedInstance().checkShowMovie(AD_ID_ADF_REWARD, post)
                        : UnityAdsModule::checkShowMovie(post);
}

void AdController::showMovie() {
    if (isJapanese())
        ADFMovieRewardCustom::sharedInstance().showMovie(AD_ID_ADF_REWARD);
    else
        UnityAdsModule::showMovie();
}

const char* AdController::getMovieEnableCE() {
    return isJapanese() ? EVENT_ADORURI_MOVIE_ENABLED : EVENT_UA_MOVIE_ENABLED;
}

const char* AdController::getMovieCompleteCE() {
    return isJapanese() ? EVENT_ADORURI_MOVIE_COMPLETED : EVENT_UA_MOVIE_COMPLETED;
}

const char* AdController::getMovieLoadedCE() {
    return isJapanese() ? EVENT_ADORURI_MOVIE_LOADED : EVENT_UA_MOVIE_LOADED;
}

bool AdController::checkShowNative() {
    ADFNativeCustom& native = ADFNativeCustom::sharedInstance();
    // The request does not wait for the video: `loaded_` is set by a task on the main thread once
    // the news comes. A caller that gets false has to ask again later.
    if (!native.isLoaded())
        native.load(AD_ID_ADF_NATIVE);
    return native.isLoaded();
}

void AdController::showNativeAd(Placement placement) {
    const ADFNativeCustom& native = ADFNativeCustom::sharedInstance();
    if (placement == Placement::Result)
        native.showResult(AD_ID_ADF_NATIVE);
    else if (placement == Placement::Evolution)
        native.showEvolution(AD_ID_ADF_NATIVE);
    else
        native.showInst(AD_ID_ADF_NATIVE);
}

void AdController::hideNativeAd() {
    ADFNativeCustom::sharedInstance().hide(AD_ID_ADF_NATIVE);
}
