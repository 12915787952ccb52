/*
 * Works out when a heroine's special food will be full and has the host remind the player then.
 * Each heroine has an identity of her own, but `setSpFoodRecover` cancels both first, so it leaves
 * one reminder at most.
 */
#include "rewards/ads/LocalNotificationCustom.h"

#include "config/Constants.h"
#include "core/GameDM.h"
#include "core/ParamLoader.h"
#include "rewards/ads/LocalNotificationModule.h"

using LocalNotificationModule::Identity;

namespace {
constexpr Identity REMINDER_A{LOCAL_NOTIF_ID_EXP_LARGE_A, LOCAL_NOTIF_KEY_A, LOCAL_NOTIF_TAG_A};
constexpr Identity REMINDER_B{LOCAL_NOTIF_ID_EXP_LARGE_B, LOCAL_NOTIF_KEY_B, LOCAL_NOTIF_TAG_B};
}

void LocalNotificationCustom::setSpFoodRecover(CharaType chara, int secondsLeft) {
    cancelAll();
    const int missing = MAX_FOOD_SPECIAL - gdm()->getFoodSpecial(chara);
    // With a full stock there is nothing to wait for, and the old reminders are already gone.
    if (missing <= 0)
        return;
    // The next portion is partly grown, so only the others take the whole time: 3 missing give 2 *
    // SEC_SP_ESA_TIME + secondsLeft.
    const int delay = (missing - 1) * SEC_SP_ESA_TIME + secondsLeft;
    setLocalNotificationChara(chara, delay, text(chara == CharaType::A ? Text::FoodReadyA : Text::FoodReadyB));
}

void LocalNotificationCustom::setLocalNotificationChara(CharaType chara, int delay, const std::string& message) {
    LocalNotificationModule::setLocalNotification(delay, message, chara == CharaType::A ? REMINDER_A : REMINDER_B);
}

void LocalNotificationCustom::cancelAll() {
    for (const Identity& reminder : {REMINDER_A, REMINDER_B})
        LocalNotificationModule::cancelLocalNotification(reminder);
}
