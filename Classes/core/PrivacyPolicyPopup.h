#pragma once

#include "framework/Creatable.h"
#include "framework/WebPopup.h"

/// The publisher's privacy policy, from the web.
class PrivacyPolicyPopup final : public WebPopup, public Creatable<PrivacyPolicyPopup> {
public:
    bool init() override;
};
