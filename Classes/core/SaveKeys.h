/*
 * Ties each saved number to its file, stored name, default and limits in one constant. A key that
 * both heroines have is declared without one; `of` makes the copy for a heroine, and
 * `getStoredName` ends its name with her number. The stored names are the link to saves already on
 * a device: under a changed name, the old entry is no longer found.
 */
#pragma once

// Every entry of the two save files, with its default and the range that its value is kept in.

#include "config/Constants.h"
#include "config/Types.h"

#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace save {

constexpr int VERSION = 4;

enum class File { Main, Game };

// The name is a bare pointer that copies share, so it must outlive them, as a string literal does.
struct Key {
    File file;
    const char* name;
    // A key that gives no default starts at 0, and one that gives no limits admits every int.
    int initial = 0;
    int min = std::numeric_limits<int>::min();
    int max = std::numeric_limits<int>::max();
    /// Her number ends the name of an entry that each heroine has.
    std::optional<CharaType> heroine{};

    // Leaves the key itself as it is and hands the default and the limits on unchanged, so they
    // are the same for both heroines.
    constexpr Key of(CharaType chara) const { return {file, name, initial, min, max, chara}; }
    std::string getStoredName() const;
};

// The short form sets the file, the name and at most the default. Keys with limits name their
// members instead.
constexpr Key DB_VERSION{File::Main, "DBVersion", VERSION};
constexpr Key INIT_PLAY{File::Main, "InitializePlay"};
constexpr Key SHOW_ATTENTION{File::Main, "ShowAttention"};
constexpr Key SHOW_SERIF_ATTENTION{File::Main, "ShowSerifAttention"};
// Counts from 1, so both the default and the lower limit are 1, not 0.
constexpr Key STAGE{.file = File::Main, .name = "CharaStageNow", .initial = 1, .min = 1, .max = STAGE_ALL_A};
constexpr Key ENDINGS{File::Main, "CharaComplete"};
constexpr Key REVIEW_STATUS{File::Main, "AppReviewStatus", WQ_SERVER_STATUS_OK};
constexpr Key EVOLUTION_COUNT{.file = File::Main, .name = "EvolutionCount", .min = 0};

constexpr Key FOOD_NORMAL{.file = File::Game, .name = "FoodNormal", .min = 0};
// Starts full: the default is also the upper limit.
constexpr Key FOOD_SPECIAL{
    .file = File::Game, .name = "FoodSpecial", .initial = MAX_FOOD_SPECIAL, .min = 0, .max = MAX_FOOD_SPECIAL};
constexpr Key PICKUPS{
    .file = File::Game, .name = "ExistFoodNormal", .initial = MAX_PICKUPS, .min = 0, .max = MAX_PICKUPS};
constexpr Key EXPERIENCE{.file = File::Game, .name = "Experience", .min = 0};
constexpr Key ITEMS{.file = File::Game, .name = "ItemBonusStage", .initial = INIT_ITEM_BONUSSTAGE, .min = 0};
constexpr Key MOVIE_AD_01{File::Game, "MovieAdEnable01", 1};
constexpr Key MOVIE_AD_02_TIME{File::Game, "MovieAdTime02"};
constexpr Key MOVIE_AD_03{File::Game, "MovieAdEnable03", 1};
constexpr Key INFO_LONG_MAIN{File::Game, "InfoTimerLongFlgMain"};
constexpr Key INFO_LONG_OUT{File::Game, "InfoTimerLongFlgOut"};
constexpr Key AD_CHARA_LONG_MAIN{File::Game, "AdCharaTimerLongFlgMain"};
constexpr Key AD_CHARA_LONG_OUT{File::Game, "AdCharaTimerLongFlgOut"};
constexpr Key NEW_LIST{File::Game, "ShowNewOnList"};
constexpr Key NEW_ESA_LIST{File::Game, "ShowNewOnEsaList"};
constexpr Key NEW_MEMORY{File::Game, "ShowNewOnMemory"};
constexpr Key NEW_REAL_MEMORY{File::Game, "ShowNewOnRealMemory"};
constexpr Key NEW_OPENING_MEMORY{File::Game, "ShowNewOnOpeningMemory", 1};
// Entries hold plain numbers, so the language is stored as its enum value.
constexpr Key LANGUAGE{File::Game, "Language", static_cast<int>(Language::Unchosen)};
// Level 0 is allowed, so there are MAX_VOLUME_LEVEL + 1 levels, as many as the settings slider
// offers.
constexpr Key VOLUME_BGM{.file = File::Game, .name = "VolumeBgm", .initial = 1, .min = 0, .max = MAX_VOLUME_LEVEL};
constexpr Key VOLUME_SE{.file = File::Game, .name = "VolumeSe", .initial = 2, .min = 0, .max = MAX_VOLUME_LEVEL};
constexpr Key VOLUME_VOICE{.file = File::Game, .name = "VolumeVoice", .initial = 2, .min = 0, .max = MAX_VOLUME_LEVEL};
constexpr Key NOTIFICATIONS{File::Game, "NotifEnabled", 1};

// Until the previous version's save files bear their mark, each current file notes that it has had their copy.
constexpr Key MAIN_COPIED{File::Main, "OldDataCopied"};
// Has the same stored name as the mark above; only the file tells the two apart.
constexpr Key GAME_COPIED{File::Game, "OldDataCopied"};

/// Every entry of that file, each heroine's among them.
std::vector<Key> keysOf(File file);

}
