#pragma once

#include "framework/QXBasePopup.h"

#include <string>

/// The base of the popups that show a web page. One whose page fails to load, or never answers, closes itself.
class WebPopup : public QXBasePopup {
protected:
    /// Where the page lies on a large frame.
    static constexpr engine::Rect LARGE_PAGE_AREA{6, 5, 620, 875};

    /// Fills the frame with the web view and the close button, which it gives back.
    engine::Button* initWebView(const std::string& address, const engine::Rect& area = LARGE_PAGE_AREA);

    /// False keeps the address out of the web view.
    virtual bool shouldStartLoading(const std::string&) { return true; }
    virtual void didFinishLoading() {}
};

/// Logs that a web view has called back about an address.
void logWebViewCall(const char* callback, const std::string& address);
