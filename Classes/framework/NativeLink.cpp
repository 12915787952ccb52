/*
 * Passes small requests to methods of the host's activity through one helper, which names the
 * method by its text and its JNI signature.
 */
#include "framework/NativeLink.h"

#include "engine/Services.h"
#include "engine/ports/Host.h"
#include "engine/ports/Platform.h"

using namespace engine;

namespace {
// The signature has to fit the arguments in order and type: `Ljava/lang/String;` is a string, `I`
// an int, and `V` after the bracket means no result.
std::optional<Value> callActivity(const char* name, const char* signature, const ValueVector& arguments = {}) {
    return platform().getHost().call({"AppActivity", name, signature}, arguments);
}
}

void NativeLink::launchUrl(const std::string& address) {
    callActivity("launchUrl", "(Ljava/lang/String;)V", {address});
}

void NativeLink::launchUrlEncording(const std::string& address, const std::string& text) {
    callActivity("launchUrlEncording", "(Ljava/lang/String;Ljava/lang/String;)V", {address, text});
}

std::string NativeLink::getVersion() {
    // The fallback stands in for an empty optional, so the caller gets a string either way.
    return callActivity("getViersionName", "()Ljava/lang/String;").value_or("?").asString();
}

void NativeLink::sendGATrackView(const std::string& screen) {
    callActivity("GATrackView", "(Ljava/lang/String;)V", {screen});
}

void NativeLink::sendGATrackEvent(const std::string& category, const std::string& action, const std::string& label,
                                  int value) {
    callActivity("GATrackEvent", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V",
                 {category, action, label, value});
}
