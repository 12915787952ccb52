#include "rewards/OwnAdPop.h"

#include "config/Settings.h"
#include "engine/widgets/Button.h"
#include "rewards/StoreLinks.h"

using namespace engine;

namespace {

constexpr const char* FRAME = "popup_ad.png";
constexpr Rect PAGE_AREA{20, 20, 600, 500};
constexpr Vec2 CLOSE_INSET{30, 60};

}

bool OwnAdPop::init() {
    initModal(FRAME, ShowType::DropFromTop);
    initWebView(URL_ANDROID_OWN_AD, PAGE_AREA)->setPosition(Vec2{frameSize().width, frameSize().height} - CLOSE_INSET);
    return true;
}

bool OwnAdPop::shouldStartLoading(const std::string& address) {
    if (!openIfStoreLink(address))
        return true;
    // The promotion page itself is in the store, so no page will come; unseen, the popup would still take every touch.
    if (!getPopup()->isVisible())
        startClosePopup();
    return false;
}
