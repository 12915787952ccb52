#pragma once

#include "config/Types.h"
#include "framework/Creatable.h"
#include "framework/QXBaseLayer.h"

/// A screen of its own for the publisher's page of other titles, with a button that leads back to the main screen.
class WebViewLayer final : public QXBaseLayer, public Creatable<WebViewLayer> {
public:
    bool init() override;
    /// The heroine whose main screen the button leads back to.
    void init(CharaType chara);

private:
    void initWebView();
    void initBackButton();
    void backButtonTouched();

    CharaType chara_ = CharaType::A;
    /// The way back is taken once: a second tap during the fade does nothing.
    bool leaving_ = false;
    bool backPressed_ = false;
};
