#pragma once

// What a publisher fills in: addresses, and the ids that the store and the advertising networks hand out.

#include "config/Constants.h"

#include <array>
#include <string>

inline std::string URL_PRIVACY_POLICY;
/// Its host is the app store: links that lead there open outside the game.
inline std::string URL_ANDROID_STORE;
inline std::string URL_WQ_REVIEWPOP_ACTIVE;
inline std::string URL_ALL_STORE_SERIES_AND;
inline std::string URL_ORVANA_APPS;
inline std::string URL_ANDROID_OWN_AD;

/// The product of each pack of PURCHASE_ITEM_NUMS.
inline std::array<std::string, MAX_IAP_ITEM> IN_APP_PURCHASE_IDS{"gems_5", "gems_25", "gems_150", "gems_360"};

// The advertising networks. The test ids are used under DEBUG_ADMOB_TEST_ID_USE.
inline std::string AD_ID_BANNER;
inline std::string AD_ID_BANNER_TEST;
inline std::string AD_ID_INTERSTITIAL;
inline std::string AD_ID_INTERSTITIAL_TEST;
inline std::string AD_ID_ADF_REWARD;
inline std::string AD_ID_ADF_NATIVE;
inline std::string AD_ID_UNITY;
