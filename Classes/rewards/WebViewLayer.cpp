#include "rewards/WebViewLayer.h"

#include "config/Settings.h"
#include "core/AudioEngineYH.h"
#include "core/TransScenes.h"
#include "engine/Services.h"
#include "engine/web/WebView.h"
#include "framework/QXUI.h"
#include "framework/WebPopup.h"

using namespace engine;

namespace {

constexpr int TAG_BACK_BUTTON = 0;
constexpr int TAG_WEB_VIEW = 1;
constexpr int TAG_BACKGROUND = 1901;
constexpr int Z_BACKGROUND = 1;
constexpr int Z_WEB_VIEW = 10;
constexpr int Z_BACK_BUTTON = 20;

constexpr Vec2 BACK_BUTTON_FROM_CENTER{-240, 532};
constexpr float PAGE_WIDTH = 640;
/// The page reaches this far above the centre, leaving the top for the button.
constexpr float PAGE_TOP_FROM_CENTER = 498;
/// Addresses of this scheme are for the page's scripts, and are not loaded.
constexpr const char* INTERFACE_SCHEME = "market";

}

bool WebViewLayer::init() {
    setBackLayerColor(withOpacity(WHITE), false, TAG_BACKGROUND, Z_BACKGROUND);
    setAndroidkeyControll();
    return true;
}

void WebViewLayer::init(CharaType chara) {
    chara_ = chara;
    initWebView();
    initBackButton();
}

void WebViewLayer::initWebView() {
    auto* view = make<WebView>(Size{PAGE_WIDTH, visibleSize().height / 2 + PAGE_TOP_FROM_CENTER});
    view->setAnchor(anchor::BOTTOM);
    view->setPosition({fromCenter().x, 0});
    view->setJavascriptInterfaceScheme(INTERFACE_SCHEME);
    view->setCallbacks({.schemeCalled = [](const std::string& url) { logWebViewCall("webviewJsCallback", url); }});
    view->loadURL(URL_ORVANA_APPS);
    addChild(view, Z_WEB_VIEW, TAG_WEB_VIEW);
}

void WebViewLayer::initBackButton() {
    Button* back = QXUI::createButtonOrvanaAppsBack(fromCenter(BACK_BUTTON_FROM_CENTER));
    back->setOnRelease([this] { backButtonTouched(); });
    addChild(back, Z_BACK_BUTTON, TAG_BACK_BUTTON);
}

void WebViewLayer::backButtonTouched() {
    if (leaving_ || backPressed_)
        return;
    leaving_ = true;
    backPressed_ = true;
    gam()->seButton();
    // A page that is still on its way is dropped with its view.
    removeChildByTag(TAG_WEB_VIEW);
    gts()->toMainSceneFromOther(chara_);
}
