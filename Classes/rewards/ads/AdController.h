#pragma once

// The switchboard for banners, interstitials and videos: it picks the network, and knows the ids.

namespace AdController {

enum class Placement { Result, Evolution, Inst };

/// In this order.
void initAdPre();
void initAd();

void showBannerAd(int banner);
void hideBannerAd(int banner);
void showInterStitial(int interstitial);

// Reward videos. Japanese has a network of its own, so the names of the events depend on the language.
/// Whether one is ready. With `post` the answer also comes as the event `getMovieEnableCE()`.
bool checkShowMovie(bool post);
void showMovie();
const char* getMovieEnableCE();
const char* getMovieCompleteCE();
const char* getMovieLoadedCE();

// Native videos.
/// Whether one is loaded. If not, loading begins.
bool checkShowNative();
void showNativeAd(Placement placement);
void hideNativeAd();

}
