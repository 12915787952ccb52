#pragma once

// The name of every event that is posted on `engine::events()`. An event carries nothing unless its comment says so.

// Feeding and evolution.
constexpr const char* CUSTOM_EVENT_CHARA_EAT_NORMAL_FOOD = "ce_CharaEatNormalFood";
constexpr const char* CUSTOM_EVENT_CHARA_EAT_SP_FOOD = "ce_CharaEatSpFood";
constexpr const char* CUSTOM_EVENT_CHARA_END_EAT_SP_FOOD = "ce_CharaEndEatSpFood";
constexpr const char* EVENT_CLOSE_CHARA_EAT = "ClosecharaEat";
constexpr const char* CUSTOM_EVENT_RENSHABTN_STOP = "ce_RenshaBtnStop";
constexpr const char* CUSTOM_EVENT_EXP_COUNTER_MAX = "ce_ExpCounterMax";
constexpr const char* CUSTOM_EVENT_EXP_COUNTER_UP = "ce_ExpCounterUp";
constexpr const char* CUSTOM_EVENT_CHARA_END_MOVE_CENTER = "ce_CharaEndMoveCenter";
/// Carries the new stage.
constexpr const char* CUSTOM_EVENT_EVO_START = "ce_EvoStart";
constexpr const char* CUSTOM_EVENT_EVO_REPLACE_CHARA = "ce_EvoReplaceChara";

// Popups of the main screen.
constexpr const char* CUSTOM_EVENT_POP_STORY_OPEN = "ce_PopStoryOpen";
constexpr const char* CUSTOM_EVENT_POP_FORK_STORY_OPEN = "ce_PopForkStoryOpen";
constexpr const char* CUSTOM_EVENT_POP_FORK_QA_OPEN = "ce_PopForkQAOpen";
/// Carries the answer's number, from 1.
constexpr const char* CUSTOM_EVENT_POP_FORK_CONFIRM_OPEN = "ce_PopForkConfirmOpen";
/// Carries whether the story popup opened the list.
constexpr const char* CUSTOM_EVENT_POP_LIST_OPEN = "ce_PopListOpen";
constexpr const char* CUSTOM_EVENT_POP_ESALIST_OPEN = "ce_PopEsaListOpen";
constexpr const char* CUSTOM_EVENT_POP_HELP_OPEN = "ce_PopHelpOpen";
constexpr const char* CUSTOM_EVENT_POP_MEMORY_OPEN = "ce_PopMemoryOpen";
constexpr const char* CUSTOM_EVENT_POP_SETTING_OPEN = "ce_PopSettingOpen";
constexpr const char* CUSTOM_EVENT_POP_SHOP_OPEN = "ce_PopShopOpen";
constexpr const char* CUSTOM_EVENT_POP_SC_OPEN = "ce_PopSpecialContentsOpen";
constexpr const char* CUSTOM_EVENT_POP_SERIES_WEB_OPEN = "ce_PopSeriesWebOpen";
constexpr const char* CUSTOM_EVENT_POP_OWN_INST_OPEN = "ce_PopOwnInstOpen";
constexpr const char* CUSTOM_EVENT_CHECK_POP_EXPL_RECOVER_OPEN = "ce_CheckPopExpLRecoverOpen";

// The main screen's menus, rewards, music and exits.
constexpr const char* CUSTOM_EVENT_EXPL_RECOVER_ALL_ITEM = "ce_ExpLRecoverAllItem";
constexpr const char* CUSTOM_EVENT_UPDATE_MENU_SHOW_NEW = "ce_UpdateMenuShowNew";
constexpr const char* CUSTOM_EVENT_MENU_ITEM_BALOON_ACTION = "ce_MenuItemBalloonAction";
constexpr const char* EVENT_ADOK = "ADOK";
constexpr const char* CUSTOM_EVENT_MAIN_BGM_PLAY = "ce_MainBgmPlay";
/// Carries the price in bonus-stage items, which the stage takes as it begins.
constexpr const char* CUSTOM_EVENT_TRANS_BONUSSCENE = "ce_TransBonusScene";
constexpr const char* CUSTOM_EVENT_TRANS_WEBSCENE = "ce_TransWebScene";

// The outing.
constexpr const char* EVENT_EAT_ESA = "EatEsa";
constexpr const char* EVENT_END_BOUNUS_STAGE = "endBounusStage";
constexpr const char* CUSTOM_EVENT_MOVIEAD_ENABLED_TO_SUBLAYER = "ce_MovieEnabledToSubLayer";

// The info character and the ad character.
/// This and the next carry a vector of the info number and the info type.
constexpr const char* CUSTOM_EVENT_POP_INFO_SNS_OPEN = "ce_PopInfoSnsOpen";
constexpr const char* CUSTOM_EVENT_POP_INFO_MOVIE_OPEN = "ce_PopInfoMovieOpen";
constexpr const char* CUSTOM_EVENT_POP_INFO_CLOSE = "ce_PopInfoClose";
/// Carries the seconds left.
constexpr const char* CUSTOM_EVENT_COUNT_POP_INFO = "ce_CountPopInfo";
constexpr const char* CUSTOM_EVENT_SHOW_MOVIEADPOP_FROM_ADCHARA_MAIN = "ce_ShowMovieAdPopfromAdCharaMain";
constexpr const char* CUSTOM_EVENT_SHOW_MOVIEADPOP_FROM_ADCHARA_SUB = "ce_ShowMovieAdPopfromAdCharaSub";
constexpr const char* CUSTOM_EVENT_MOVIEAD_ENABLED_TO_ADCHARA_MAIN = "ce_MovieEnabledToAdCharaMain";
constexpr const char* CUSTOM_EVENT_MOVIEAD_ENABLED_TO_ADCHARA_SUB = "ce_MovieEnabledToAdCharaSub";
constexpr const char* CUSTOM_EVENT_ADCHARA_INFOCHARA_SHOW_CANCEL = "ce_AdCharaInfoCharaShowCancel";

// Video buttons and the shop.
constexpr const char* CUSTOM_EVENT_SHOW_MOVIEADPOP_FROM_BUTTON = "ce_ShowMovieAdPopfromButton";
constexpr const char* CUSTOM_EVENT_MOVIEAD_ENABLED_TO_BUTTON = "ce_MovieEnabledToButton";
constexpr const char* CUSTOM_EVENT_SHOP_SHOWMOVIEADPOP = "ce_ShopShowMovieAdPop";
constexpr const char* CUSTOM_EVENT_SHOP_CLOSEMOVIEADPOP = "ce_ShopCloseMovieAdPop";
constexpr const char* CUSTOM_EVENT_SHOP_STARTMOVIEAD = "ce_ShopStartMovieAd";
constexpr const char* CALLBACK_IAP_PRICE_FOR_POP = "IAPPriceEndCallbackForPop";
/// Carries how the purchase ended: IAP_RTN_SUCCESS, or any other number when nothing was bought.
constexpr const char* CALLBACK_IAP_FOR_POP = "IAPEndCallbackForPop";
constexpr const char* CALLBACK_IAP_RESTORE_FOR_POP = "IAPRestoreEndCallbackForPop";

// News from the video networks and the host. "Enabled" and "Completed" carry the outcome.
constexpr const char* EVENT_ADORURI_MOVIE_ENABLED = "ce_AdoruriMovieEnabled";
constexpr const char* EVENT_ADORURI_MOVIE_LOADED = "ce_AdoruriMovieLoaded";
constexpr const char* EVENT_ADORURI_MOVIE_COMPLETED = "ce_AdoruriMovieCompleted";
constexpr const char* EVENT_UA_MOVIE_ENABLED = "ce_UaMovieEnabled";
constexpr const char* EVENT_UA_MOVIE_LOADED = "ce_UaMovieLoaded";
constexpr const char* EVENT_UA_MOVIE_COMPLETED = "ce_UaMovieCompleted";
constexpr const char* EVENT_SNS_MODULE_TWITTER_COMPLETED = "ce_SnsModuleTwitterCompleted";
constexpr const char* EVENT_SNS_CUSTOM_TWITTER_COMPLETED = "ce_SnsCustomTwitterCompleted";
