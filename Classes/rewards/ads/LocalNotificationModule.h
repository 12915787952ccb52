#pragma once

// The host's notifications.

#include <string>

namespace LocalNotificationModule {

/// What systems know a notification by. The Java host needs only the tag.
struct Identity {
    const char* id;
    const char* key;
    int tag;
};

void setLocalNotification(int seconds, const std::string& text, const Identity& identity);
void cancelLocalNotification(const Identity& identity);

}
