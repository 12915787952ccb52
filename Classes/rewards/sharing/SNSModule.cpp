/*
 * Calls the posting methods of the host's activity and turns its two callbacks into one event,
 * with true for a completed post and false for a failed one. The launch functions differ only in
 * the Java method they name, so a Weibo post reports through the same event.
 */
#include "rewards/sharing/SNSModule.h"

#include "config/Events.h"
#include "engine/Services.h"
#include "engine/input/EventDispatcher.h"
#include "engine/ports/Host.h"
#include "engine/ports/Platform.h"

using namespace engine;

namespace {

void relay(const char* callback, bool posted) {
    setHostCallback(callback, [posted](const Value&) { events().post(EVENT_SNS_MODULE_TWITTER_COMPLETED, posted); });
}

void launch(const char* method, const std::string& message, const std::string& picture) {
    // Both are set before the call, so that the outcome is heard however soon it comes.
    relay("onPostTwitterCompleted", true);
    relay("onPostTwitterFailed", false);
    platform().getHost().call({"AppActivity", method, "(Ljava/lang/String;Ljava/lang/String;)V"}, {message, picture});
}

}

void SNSModule::launchTwitter(const std::string& message, const std::string& picture) {
    launch("launchTwitter", message, picture);
}

void SNSModule::launchTwitterURI(const std::string& message, const std::string& picture) {
    launch("launchTwitterURI", message, picture);
}

void SNSModule::launchWeibo(const std::string& message, const std::string& picture) {
    launch("launchWeibo", message, picture);
}
