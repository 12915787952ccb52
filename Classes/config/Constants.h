#pragma once

// The rules of the game in numbers: stages, stocks, prices and waits.

#include <array>

// Stages. The extra stages follow the normal ones, and each leads to an ending.
constexpr int STAGE_NORMAL_A = 8;
constexpr int STAGE_EX_A = 3;
constexpr int STAGE_ALL_A = STAGE_NORMAL_A + STAGE_EX_A;
constexpr int STAGE_NORMAL_B = 0;
constexpr int STAGE_EX_B = 0;
constexpr int STAGE_ALL_B = STAGE_NORMAL_B + STAGE_EX_B;
constexpr int MAX_ENDING = 3;

// Stocks.
constexpr int MAX_FOOD_NORMAL = 9999;
constexpr int MAX_FOOD_SPECIAL = 3;
constexpr int MAX_PICKUPS = 20;
constexpr int MAX_VOLUME_LEVEL = 2;
constexpr int MAX_EXP_DEBUG_UNIT = 100;
constexpr int MAX_EXP_LIMITED_COUNT = 100;

// Bonus-stage items: what a new player has, what things cost, and what rewards bring.
constexpr int INIT_ITEM_BONUSSTAGE = 5;
constexpr int ITEM_NUM_PLAY_BONUSSTAGE = 5;
constexpr int ITEM_NUM_RECOVERY_EXP_L = 3;
constexpr int ITEM_NUM_MOVIE_RECOVERY = 3;
constexpr int ITEM_NUM_POST_TWITTER = 3;

// The numbers under which the interval timers keep their start.
constexpr int QXTIMER_NO_OUT_ESA = 1;
constexpr int QXTIMER_NO_SP_FOOD_CHARA_A = 6;
constexpr int QXTIMER_NO_SP_FOOD_CHARA_B = 7;
constexpr int QXTIMER_NO_MOVIE_MAIN = 10;
constexpr int QXTIMER_NO_MOVIE_SHOP = 12;
constexpr int QXTIMER_NO_INFO_MAIN = 20;
constexpr int QXTIMER_NO_INFO_OUT = 21;
constexpr int QXTIMER_EXPL_RECOVER = 31;
constexpr int QXTIMER_NO_ADCHARA_MAIN = 40;
constexpr int QXTIMER_NO_ADCHARA_OUT = 41;

// Waits, in whole seconds.
constexpr int SEC_OUT_ESA_TIME = 9;
constexpr int SEC_OUT_ESA_TIME_INIT = 18;
constexpr int SEC_BONUS_TIME = 10;
constexpr int SEC_SP_ESA_TIME = 3600;
constexpr int RECOVERY_TIME_ESA_L_LIMITED_TIME = 30;
constexpr int SEC_EXP_L_RECOVERY = 14400;
constexpr int SEC_EXP_L_RECOVERY_DEBUG = 120;
constexpr int SEC_WAIT_MOVIEAD01 = 600;
constexpr int SEC_WAIT_MOVIEAD01_DEBUG = 180;
constexpr int SEC_WAIT_MOVIEAD03 = 14400;
constexpr int SEC_WAIT_MOVIEAD03_DEBUG = 180;
constexpr int SEC_SHOW_ADCHARA_MAIN = 600;
constexpr int SEC_SHOW_ADCHARA_OUT = 600;
constexpr int SEC_RESHOW_ADCHARA_MAIN = 90;
constexpr int SEC_RESHOW_ADCHARA_OUT = 90;
constexpr int SEC_RELOAD_ADCHARA = 10;

// The visitors, and the frames of a pickup's animation.
constexpr int MAX_INFO_CHARA_NUM = 3;
/// The chance of each look of the info character.
constexpr std::array<float, MAX_INFO_CHARA_NUM> ADDS_INFO_CHARA_NUM{0.97F, 0.025F, 0.005F};
constexpr float SEC_AD_CHARA_ANIME_KOMA = 0.3F;
constexpr int MAX_AD_CHARA_ANIME_KOMA = 7;
constexpr int MAX_AD_CHARA_ANIME_TIMES = 3;
constexpr int ANIME_NUM_OUT_ESA = 2;

// The review request: it may be shown, it is not active, or it is never to be shown again.
constexpr int WQ_SERVER_STATUS_OK = 0;
constexpr int WQ_SERVER_STATUS_NG = 1;
constexpr int WQ_SERVER_STATUS_END = 2;

// The shop's packs, and the results of a purchase.
constexpr int MAX_IAP_ITEM = 4;
constexpr std::array<int, MAX_IAP_ITEM> PURCHASE_ITEM_NUMS{5, 25, 150, 360};
/// No purchase raises the items above this.
constexpr int MAX_PURCHASED_ITEMS = 999;
constexpr int SEC_PURCHASE_TIMEOUT = 30;
constexpr int IAP_RTN_SUCCESS = 0;
constexpr int IAP_RTN_PURCHASING = 1;
constexpr int IAP_RTN_RESTORE = 2;
constexpr int IAP_RTN_CANCEL = 3;
constexpr int IAP_RTN_ERROR_PURCHASE = -1;
constexpr int IAP_RTN_ERROR_PURCHASE_LOCK = -2;
constexpr int IAP_RTN_ERROR_OFFLINE = -3;
constexpr int IAP_RTN_ERROR_PRODUCT = -5;

// The notifications that the special food has grown back.
constexpr const char* LOCAL_NOTIF_ID_EXP_LARGE_A = "CuerExpLarge_A";
constexpr const char* LOCAL_NOTIF_ID_EXP_LARGE_B = "CuerExpLarge_B";
constexpr const char* LOCAL_NOTIF_KEY_A = "Vellomiria_A";
constexpr const char* LOCAL_NOTIF_KEY_B = "Vellomiria_B";
constexpr int LOCAL_NOTIF_TAG_A = 888888402;
constexpr int LOCAL_NOTIF_TAG_B = 888888502;
