/*
 * Places a web view and a close button in the popup's frame and ties the view's callbacks to the
 * popup. Subclasses decide through the virtual methods whether an address may load and what
 * follows a finished page, while a failed load starts the closing.
 */
#include "framework/WebPopup.h"

#include "engine/base/Log.h"
#include "engine/web/WebView.h"

using namespace engine;

namespace {

constexpr int TAG_CLOSE = 0;
constexpr int TAG_WEB_VIEW = 1;
constexpr int Z_CONTENT = 1;

}

Button* WebPopup::initWebView(const std::string& address, const Rect& area) {
    auto* view = addToFrame(make<WebView>(area.size()), Z_CONTENT, TAG_WEB_VIEW);
    view->setPosition(area.origin());
    view->setScalesPageToFit(true);
    const auto shouldStart = [this](const std::string& url) {
        logWebViewCall("webviewStartLoading", url);
        return shouldStartLoading(url);
    };
    const auto didFinish = [this](const std::string& url) {
        logWebViewCall("webviewDidFinishLoading", url);
        didFinishLoading();
    };
    const auto didFail = [this](const std::string& url) {
        logWebViewCall("webviewDidFailLoading", url);
        startClosePopup();
    };
    // Set before the load begins, so that the first address is already put to shouldStartLoading.
    view->setCallbacks({shouldStart, didFinish, didFail});
    view->loadURL(address);
    return addCloseButton(Z_CONTENT, TAG_CLOSE);
}

void logWebViewCall(const char* callback, const std::string& address) {
    logDebug("WebViewLayer::%s", callback);
    logDebug("URL::[%s]", address.c_str());
}
