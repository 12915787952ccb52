/*
 * Shows a web page in a modal popup; a link with the store's host is opened outside and refused
 * here, while other addresses load in place.
 */
#include "rewards/SeriesWebPopup.h"

#include "config/Settings.h"
#include "rewards/StoreLinks.h"

namespace {

constexpr const char* FRAME = "popup_qb.png";

}

bool SeriesWebPopup::init() {
    initModal(FRAME);
    initWebView(URL_ALL_STORE_SERIES_AND);
    return true;
}

bool SeriesWebPopup::shouldStartLoading(const std::string& address) {
    return !openIfStoreLink(address);
}
