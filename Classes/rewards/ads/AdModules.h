#pragma once

// The host's Java classes for the advertising networks. Each one's callbacks are heard once it has been called.

#include "config/Settings.h"

#include <string>

namespace AdmobModule {
void createAdViewTop(const std::string& id, bool visible);
void createAdViewBottom(const std::string& id, bool visible);
/// `offset` is in points.
void createAdViewFromBottom(const std::string& id, float offset, bool visible);
void showAdView(int banner);
void hideAdView(int banner);
}

namespace AdmobIsModule {
void initAd(const std::string& id);
void createAd(const std::string& id);
void showAd(int interstitial);
}

/// Its news are the EVENT_UA_ events.
namespace UnityAdsModule {
void init(const std::string& id = AD_ID_UNITY);
void showMovie();
void hideMovie();
/// Whether a video is ready; never when the host lacks the class. With `post` the host also sends its answer as news.
bool checkShowMovie(bool post);
}

namespace ADFBannerModule {
void initBanner(const std::string& id);
void showBanner();
void hideBanner();
}
