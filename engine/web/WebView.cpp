/*
 * Loads an address, shows the answer as a scrollable page and follows taps on its links. `loadURL`
 * only notes the address for `startLoading`, which hands it to the scheme callback, lets it be
 * refused, or sends it. `finishLoading` resolves the links and swaps the page. A tap on a link
 * leads back to `loadURL`.
 */
#include "engine/web/WebView.h"

#include "engine/Services.h"
#include "engine/base/Log.h"
#include "engine/ports/Platform.h"
#include "engine/web/HttpClient.h"
#include "engine/web/WebPage.h"

namespace engine {

namespace {

constexpr float FONT_SIZE = 26;
/// The width at which a page that is scaled to fit has that font size.
constexpr float NATURAL_WIDTH = 640;

void tell(const std::function<void(const std::string&)>& callback, const std::string& address) {
    if (callback)
        callback(address);
}

}

WebView::WebView(Size size) {
    setContentSize(size);
    setScrollBarEnabled(false);
    // The touch is not swallowed, so the scroll view's own listener can still drag from a link.
    addInputListener({.began = [this](const Touch& touch) { return pressLink(touch); },
                      .ended = [this](const Touch& touch) { releaseLink(touch); },
                      .swallows = false});
}

void WebView::loadURL(std::string address) {
    // A second call before `startLoading` runs replaces the address.
    nextAddress_ = std::move(address);
    scheduleOnce(&WebView::startLoading, 0);
}

void WebView::startLoading() {
    // Taken out into a local, because a callback below may call `loadURL` and overwrite
    // `nextAddress_` while its argument is still in use.
    const std::string address = std::move(nextAddress_);
    if (isOfInterfaceScheme(platform().getNetwork().parseAddress(address)))
        return tell(callbacks_.schemeCalled, address);
    if (callbacks_.shouldStartLoading && !callbacks_.shouldStartLoading(address))
        return;
    // The new owner replaces the old one, whose answer is then dropped. An address that went to
    // the scheme callback or was refused does not get here, and leaves a running load alone.
    load_ = makeHandle<Ref>();
    httpClient().send({address}, load_.get(), [this](const HttpResponse& response) { finishLoading(response); });
}

void WebView::finishLoading(const HttpResponse& response) {
    if (!response.succeeded) {
        logDebug("Cannot load %s: %s", response.request.address.c_str(), response.error.c_str());
        return tell(callbacks_.didFailLoading, response.request.address);
    }
    std::vector<Paragraph> paragraphs = readHtml(response.body);
    // Links are resolved against the address in the response, which is also the one reported on
    // success. A failure reports the requested address.
    for (Paragraph& paragraph : paragraphs)
        resolveLinks(paragraph, response.address);
    showPage(paragraphs);
    tell(callbacks_.didFinishLoading, response.address);
}

/// A link that the view cannot follow, such as one to a mailbox or within the page, becomes plain text.
void WebView::resolveLinks(Paragraph& paragraph, const std::string& base) const {
    for (Paragraph::Link& link : paragraph.links) {
        // A link of the interface scheme keeps its text as the page has it, while a web link takes
        // its full address. The '#' is looked for in the raw target, as a link within a web page
        // resolves to a web address too.
        const std::optional<Address> address = platform().getNetwork().parseAddress(link.target, base);
        if (!isOfInterfaceScheme(address))
            link.target = address && address->isWeb() && !link.target.starts_with('#') ? address->text : "";
    }
}

void WebView::showPage(const std::vector<Paragraph>& paragraphs) {
    const auto [width, height] = getContentSize();
    if (page_ != nullptr)
        page_->removeFromParent();
    // Scaled to fit, a view 320 wide gets a font size of 26 * 320 / 640 = 13.
    page_ = make<WebPage>(paragraphs, width, scalesPageToFit_ ? FONT_SIZE * width / NATURAL_WIDTH : FONT_SIZE);
    getContainer()->addChild(page_);
    // The page has found its height while it was built. This call also scrolls back to the top.
    setContainerSize(page_->getContentSize());
    setScrollBarEnabled(page_->getContentSize().height > height);
}

bool WebView::isOfInterfaceScheme(const std::optional<Address>& address) const {
    return address && address->scheme == scheme_;
}

// Takes the touch only on a link, so `releaseLink` can count on a page and a target.
bool WebView::pressLink(const Touch& touch) {
    if (page_ == nullptr || !isShowing() || !containsScenePoint(touch.location))
        return false;
    pressedLink_ = page_->findLink(touch.location);
    offsetAtPress_ = getScrollOffset();
    return !pressedLink_.empty();
}

// The link is followed only if the scroll offset is the same as at the press and the finger is
// still on a link with that target.
void WebView::releaseLink(const Touch& touch) {
    if (getScrollOffset() == offsetAtPress_ && page_->findLink(touch.location) == pressedLink_)
        loadURL(pressedLink_);
}

}
