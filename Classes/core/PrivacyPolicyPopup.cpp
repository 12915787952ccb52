/*
 * Sets up a large modal frame, then the policy's web view.
 */
#include "core/PrivacyPolicyPopup.h"

#include "config/Settings.h"

bool PrivacyPolicyPopup::init() {
    initModal(FRAME_LARGE);
    initWebView(URL_PRIVACY_POLICY);
    return true;
}
