/*
 * Hands notifications to the host's Java class, which gets only the tag of an identity, so
 * cancelling needs the tag that was used for setting.
 */
#include "rewards/ads/LocalNotificationModule.h"

#include "engine/Services.h"
#include "engine/ports/Host.h"
#include "engine/ports/Platform.h"

using namespace engine;

namespace {
// The signature fixes the order of the arguments: text, seconds, tag.
constexpr HostMethod SET{"LocalNotification", "setLocalNotification", "(Ljava/lang/String;II)V"};
constexpr HostMethod CANCEL{"LocalNotification", "cancelLocalNotification", "(I)V"};
}

void LocalNotificationModule::setLocalNotification(int seconds, const std::string& text, const Identity& identity) {
    platform().getHost().call(SET, {text, seconds, identity.tag});
}

void LocalNotificationModule::cancelLocalNotification(const Identity& identity) {
    platform().getHost().call(CANCEL, {identity.tag});
}
