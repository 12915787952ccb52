#pragma once

#include "engine/web/HtmlText.h"
#include "engine/widgets/ScrollView.h"

#include <functional>
#include <optional>
#include <string>

namespace engine {

struct Address;
struct HttpResponse;
class WebPage;

/// Loads a web page and shows its text and its links, which a tap follows. It is no browser: it has no styles, no
/// pictures and no scripts.
class WebView final : public ScrollView {
public:
    /// Each is given an address, and any may be left empty. None is called from inside `loadURL`.
    struct Callbacks {
        /// False refuses the load.
        std::function<bool(const std::string&)> shouldStartLoading{};
        std::function<void(const std::string&)> didFinishLoading{};
        /// The page that was showing stays.
        std::function<void(const std::string&)> didFailLoading{};
        /// Takes the addresses of the interface scheme, which are not loaded.
        std::function<void(const std::string&)> schemeCalled{};
    };

    explicit WebView(Size size);

    void setCallbacks(Callbacks callbacks) { callbacks_ = std::move(callbacks); }
    void setJavascriptInterfaceScheme(std::string scheme) { scheme_ = std::move(scheme); }
    /// Makes the text of later pages grow and shrink with the view's width.
    void setScalesPageToFit(bool scales) { scalesPageToFit_ = scales; }

    /// The load starts with the view's next frame on stage, and takes the place of one that is under way.
    void loadURL(std::string address);

private:
    void startLoading();
    void finishLoading(const HttpResponse& response);
    void resolveLinks(Paragraph& paragraph, const std::string& base) const;
    void showPage(const std::vector<Paragraph>& paragraphs);
    bool isOfInterfaceScheme(const std::optional<Address>& address) const;
    bool pressLink(const Touch& touch);
    void releaseLink(const Touch& touch);

    Callbacks callbacks_;
    std::string scheme_;
    bool scalesPageToFit_ = false;
    std::string nextAddress_;
    /// Owns the request that is under way: the answer to one that has lost its owner is dropped.
    Handle<Ref> load_;
    WebPage* page_ = nullptr;
    std::string pressedLink_;
    float offsetAtPress_ = 0;
};

}
