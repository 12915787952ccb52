#pragma once

// The build switches. The game only reads them; they are variables so that both settings of each are built and tested.

// Languages. Japanese and English are always there.
inline bool LANG_ZH_HANS_ENABLED = true;
inline bool LANG_ZH_HANT_ENABLED = true;
inline bool LANG_KR_ENABLED = true;
inline bool LANG_FR_ENABLED = false;
inline bool LANG_IT_ENABLED = false;
inline bool LANG_ES_ENABLED = false;
inline bool LANG_TH_ENABLED = false;

// Voices.
inline bool VOICE_ENABLED_OP = false;
inline bool VOICE_ENABLED_END = false;
inline bool VOICE_ENABLED_STORY = false;
inline bool VOICE_ENABLED_FORK = false;
inline bool VOICE_ENABLED_CHARA = false;

// The title screen.
inline bool UPDATE_INFO_ENABLED = false;
inline bool TITLE_CHARA_VISIBLE = false;
inline bool TITLE_CHARA_FLIP = false;
inline bool TITLE_FUKIDASHI_VISIBLE = false;

// Backgrounds.
inline bool IPHONEX_OPTIONAL_BG_ENABLED = true;
inline bool BG_ANIME_ENABLED = false;
inline int BG_ANIMATION_PATTERN = 1;

// The buttons of the top menu.
inline bool ESA_LIST_ENABLED = true;
inline bool SETTING_POP_ENABLED = true;
inline bool APP_LIST_ENABLED = false;
inline bool SPECIAL_CONTENTS_POP_ENABLED = false;
inline bool HEADER_SNS_BUTTON_ENABLED = false;

// The heroine.
inline bool MAIN_CHARA_FACE_ENAVLED = true;
inline bool MAIN_CHARA_HAIR_ENAVLED = true;
inline bool MAIN_CHARA_FRONT_ENAVLED = false;
inline bool MAIN_CHARA_BODY_ANIMATION = false;
inline bool MAIN_CHARA_HEAD_ANIMATION = false;
inline bool MAIN_CHARA_HAIR_ANIMATION = false;
inline bool MAIN_CHARA_MOVE_ANIMATION = false;
inline int MAIN_CHARA_BODY_ANIMATION_PATTERN = 2;
inline int MAIN_CHARA_HEAD_ANIMATION_PATTERN = 2;
inline int MAIN_CHARA_HAIR_ANIMATION_PATTERN = 2;
inline int MAIN_CHARA_MOVE_ANIMATION_PATTERN = 1;
inline bool CHARA_HEAD_STAGE_EACH = false;
inline bool MAIN_CHARA_ESA_S_FIX_ENABLED = true;
inline bool MAIN_CHARA_ESA_L_FIX_ENABLED = true;
inline bool PARTICLE_SPECIAL_CHARA_ENABLED = false;
inline bool EVOLUTION_POP_CHARA_ESA = true;

// The outing.
/// Whose stage the field shows: 1 heroine A's, 2 heroine B's, otherwise the higher one.
inline int ESA_STAGE_CHARA_SYNC = 0;
inline int ESA_ANIMATION_TYPE = 1;

// Visitors and sharing.
inline int FIRST_INFO_CHARA_IN_OUT = 1;
inline int FIRST_AD_CHARA_IN_OUT = 1;
inline bool AD_CHARA_MAIN_ENABLED = true;
inline bool AD_CHARA_ANIME_HIDE_EACH = true;
/// The answer that the visitors get when they ask whether a video is ready.
inline bool VISITOR_VIDEO_READY = false;
inline int WEIBO_ZHS_ENABLED = 1;

// Aids to development.
inline bool DEBUG_BTN_MAIN = false;
inline bool DEBUG_DB_FORCE_INIT = false;
inline bool DEBUG_DB_SET_PARAM = false;
inline bool DEBUG_MOVIE_TIME = false;
inline bool DEBUG_EXPL_RECOVER = false;
inline bool DEBUG_AD_CHARA_TIME = false;
inline bool DEBUG_ADMOB_TEST_ID_USE = false;
inline bool MAX_EXP_LIMITED = false;
inline bool RECOVERY_TIME_ESA_L_LIMITED = false;
