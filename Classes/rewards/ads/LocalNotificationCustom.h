#pragma once

// The reminder that a heroine's special food has grown back.

#include "config/Types.h"

#include <string>

namespace LocalNotificationCustom {

/// Replaces all reminders with one for the moment when her stock is full. `secondsLeft` is the wait for the next
/// portion.
void setSpFoodRecover(CharaType chara, int secondsLeft);
void setLocalNotificationChara(CharaType chara, int delay, const std::string& message);
void cancelAll();

}
