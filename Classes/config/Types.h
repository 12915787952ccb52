#pragma once

// The kinds of heroine, field and language. Their numbers appear in the save files.

enum class CharaType { A = 1, B = 2 };

/// As it appears in the names of her files.
constexpr const char* letterOf(CharaType chara) {
    return chara == CharaType::A ? "A" : "B";
}

enum class SubLayerType { Outing = 0, BonusStage = 1 };

enum class LOCALIZE_LANG {
    Unchosen = -1,
    Japanese,
    English,
    SimplifiedChinese,
    TraditionalChinese,
    Korean,
    French,
    Italian,
    Spanish,
    Thai,
};
using Language = LOCALIZE_LANG;
