#pragma once

// The places, sizes and scales that are tuned to the art, in points. X_ and W_ run across, Y_ and H_ upwards.

#include <array>

// Fonts.
constexpr float SIZE_BTN_FONT_SMALL = 24;
constexpr float SIZE_BTN_FONT_LARGE = 32;
constexpr float FONT_SIZE_FORK_QUESTION = 36;
constexpr float FONT_SIZE_FORK_ANSWER = 32;
constexpr float FONT_SIZE_LEAD_CLEAR_FUKIDASHI = 30;
constexpr int SIZE_OUTLINE_TITLE_START = 3;
constexpr int SIZE_OUTLINE_ICON = 3;

// Backgrounds of the title and opening, the endings and the final ending, without ".png".
constexpr const char* BG_OPENING = "bg_op_en00";
constexpr const char* BG_ENDING = "bg_op_en01";
constexpr const char* BG_REAL_ENDING = "bg_op_en02";

// The title screen, from its centre.
constexpr float H_TITLE_START = -68;
constexpr float TITLE_CHARA_X = 0;
constexpr float TITLE_CHARA_Y = 0;
constexpr float TITLE_FUKIDASHI_X = -187;
constexpr float TITLE_FUKIDASHI_Y = 436;

// The main screen, from its centre.
constexpr float CHARA_CENTER_POS_X = 0;
constexpr float CHARA_CENTER_POS_Y = -153;
constexpr float H_MAIN_CHARA_ESA_S_FIX = -168;
constexpr float H_MAIN_CHARA_ESA_L_FIX = -288;
constexpr float H_MAIN_ESA_COUNT_TEXT = -353;
constexpr float X_DEBUG_BUTTON_GAP = 235;
constexpr float Y_DEBUG_BUTTON_GAP = 412;

// How far the heroine walks from her place.
constexpr float LIMIT_CHARA_MOVE_TOP_GAP = 20;
constexpr float LIMIT_CHARA_MOVE_BUTTOM_GAP = 20;
constexpr float LIMIT_CHARA_MOVE_W_GAP = 220;

// The heroine's parts, from the bottom left of her body.
constexpr float CHARA_HEAD_X = 140;
constexpr float CHARA_HEAD_Y = 184;
constexpr float CHARA_HEAD_ANCHOR_X = 0.5F;
constexpr float CHARA_HEAD_ANCHOR_Y = 0.46F;
constexpr float CHARA_FACE_X = 140;
constexpr float CHARA_FACE_Y = 200;
constexpr float H_MAIN_CHARA_ATTENTION = 380;
constexpr float H_MAIN_CHARA_SERIF = 365;

// The same for each stage: what is added to the speech balloon's height, and the head under CHARA_HEAD_STAGE_EACH.
constexpr std::array<float, 13> H_MAIN_CHARA_SERIFS_A{};
constexpr std::array<float, 13> H_MAIN_CHARA_SERIFS_B{};
constexpr std::array<float, 12> CHARA_HEAD_X_ARR{287, 283, 287, 265, 292, 265, 287, 282, 287, 305, 273, 0};
constexpr std::array<float, 12> CHARA_HEAD_Y_ARR{457, 482, 457, 447, 459, 461, 449.5F, 429.5F, 457, 466, 483, 0};
constexpr std::array<float, 12> CHARA_HEAD_ANCHOR_X_ARR{0.522F, 0.514F, 0.522F, 0.482F, 0.529F, 0.480F,
                                                        0.522F, 0.514F, 0.522F, 0.554F, 0.497F, 0};
constexpr std::array<float, 12> CHARA_HEAD_ANCHOR_Y_ARR{0.832F, 0.876F, 0.832F, 0.813F, 0.833F, 0.839F,
                                                        0.818F, 0.782F, 0.832F, 0.848F, 0.879F, 0};

// The experience gauge: its fill picture, the band that always shows, the band that never does, and its count.
constexpr float EX_GAUGE_H_MAX = 144;
constexpr float EX_GAUGE_H_FOOTER = 34;
constexpr float EX_GAUGE_H_UPPER = 0;
constexpr float H_MAIN_EXP_COUNT_TEXT = 18;

// Popups.
constexpr float H_GAP_STORY_TXT = 0;
constexpr float H_CHARA_LIST_POUP = 490;
constexpr float W_INFO_POP_CHARA = 100;
constexpr float SCALE_CHARA_LIST_POUP = 0.8F;
constexpr float SCALE_CHARA_EVO_POUP = 0.6F;
constexpr float SCALE_CHARA_INFO_POUP = 0.8F;

// The outing and the bonus stage.
constexpr float SCALE_SUB_CHARA = 0.426F;
constexpr float H_SUB_CHARA_GAP = -28;
constexpr float H_SUB_BONUS_CHARA_GAP = -28;
constexpr float W_OUT_ESA_COUNT_TEXT = 210;
constexpr float H_BONUS_COUNTER_FRAME = 332;
constexpr float W_BONUS_COUNTER_BTN_TEXT = 113;

// The visitors, from the centre of the screen.
constexpr float Y_INFO_CHARA_MAIN_GAP = -168;
constexpr float Y_INFO_CHARA_OUT_GAP = 242;
constexpr float X_AD_CHARA_MAIN_GAP = 218;
constexpr float X_AD_CHARA_OUT_GAP = 218;
constexpr float Y_AD_CHARA_MAIN_GAP = 362;
constexpr float Y_AD_CHARA_OUT_GAP = 362;
