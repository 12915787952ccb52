#pragma once

#include "framework/Creatable.h"
#include "framework/WebPopup.h"

/// The publisher's promotion page. Its opener only adds it: it drops in by itself once the page has loaded.
class OwnAdPop final : public WebPopup, public Creatable<OwnAdPop> {
public:
    bool init() override;

private:
    bool shouldStartLoading(const std::string& address) override;
    void didFinishLoading() override { startShowPopup(); }
};
