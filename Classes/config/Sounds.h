/*
 * Names the sound files that callers hand to the audio engine: `BGM_` for music, `SE_` for
 * effects.
 */
#pragma once

// The music and the effects that do not depend on the stage.

constexpr const char* BGM_OPENING = "bgm_op.mp3";
constexpr const char* BGM_ENDING_1_A = "bgm_end1_A.mp3";
constexpr const char* BGM_ENDING_2_A = "bgm_end2_A.mp3";
constexpr const char* BGM_ENDING_3_A = "bgm_end3_A.mp3";
// The same file as `BGM_OPENING`, so replacing that file changes both places, while B's final
// ending has music of its own.
constexpr const char* BGM_ENDING_REAL_A = "bgm_op.mp3";
constexpr const char* BGM_ENDING_1_B = "bgm_end1_B.mp3";
constexpr const char* BGM_ENDING_2_B = "bgm_end2_B.mp3";
constexpr const char* BGM_ENDING_3_B = "bgm_end3_B.mp3";
constexpr const char* BGM_ENDING_REAL_B = "bgm_end_final.mp3";

constexpr const char* SE_BUTTON01 = "se_btn.mp3";
constexpr const char* SE_OUT_ESA = "se_esa.mp3";
// `seSpeak()` plays this only while `VOICE_ENABLED_CHARA` is off.
constexpr const char* SE_SPEAK = "se_speak.mp3";
constexpr const char* SE_EVOLUTION_A = "se_evolution_A.mp3";
constexpr const char* SE_EVOLUTION_B = "se_evolution_B.mp3";
constexpr const char* SE_INFO_CHARA_A = "se_info_chara_A.mp3";
constexpr const char* SE_INFO_CHARA_B = "se_info_chara_B.mp3";
constexpr const char* SE_AD_CHARA_A = "se_ad_chara_A.mp3";
constexpr const char* SE_AD_CHARA_B = "se_ad_chara_B.mp3";
