/*
 * Loads, upgrades, changes and writes the player's progress, split over a main file and a game
 * file. Reads and writes of single entries pass through get and set, which find the file by the
 * key and clamp the value to the key's range; flags are bits within such an entry. At the start
 * the main file decides whether there is progress, and only then is the game file loaded and the
 * format upgraded. Saves all end in one method that writes the files and the staged key-value
 * entries together.
 */
#include "core/GameDM.h"

#include "config/Switches.h"
#include "engine/Services.h"
#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "engine/io/KeyValueStore.h"
#include "framework/QXUtil.h"

#include <utility>
#include <vector>

using namespace engine;

namespace {
constexpr int DEBUG_ITEM_COUNT = 999;
constexpr const char* KEY_UNREAD_STORY = "PendingStory";
constexpr int BITS_PER_WORD = std::numeric_limits<unsigned>::digits;

struct Addition {
    int version;
    save::Key key;
};
/// The entries that each version of the format brought.
constexpr std::array<Addition, 7> ADDITIONS{{
    {2, save::LANGUAGE},
    {3, save::AD_CHARA_LONG_MAIN},
    {3, save::AD_CHARA_LONG_OUT},
    {4, save::VOLUME_BGM},
    {4, save::VOLUME_SE},
    {4, save::VOLUME_VOICE},
    {4, save::NOTIFICATIONS},
}};

// Bit 3 gives 8, while -1 or 32 gives 0 with a 32-bit word. A zero mask makes checkBitFlag answer
// false and setBitFlag return the word unchanged. The shift is unsigned so that the top bit can be
// made too.
int maskOf(int bit) {
    return bit >= 0 && bit < BITS_PER_WORD ? static_cast<int>(1U << bit) : 0;
}

/// Moves a file out of the way of the defaults, and says what became of it, after its name.
std::string keep(SaveFile& file) {
    const std::optional<std::string> kept = file.setAside();
    return kept ? "is kept as " + *kept : "cannot be moved, and is not saved over";
}

}

bool GameDM::init() {
    const bool hasProgress = loadMainData();
    if (hasProgress)
        loadGameData();
    // A file unread for a passing cause has stopped the start: nothing is begun anew, nor written.
    if (files().hasStopped())
        return true;
    if (hasProgress)
        upgrade();
    foundAGame_ = hasProgress && !DEBUG_DB_FORCE_INIT && !isNewGame();
    if (!hasProgress || DEBUG_DB_FORCE_INIT)
        setInitDataAll();
    if (DEBUG_DB_SET_PARAM)
        setItemBonusStage(DEBUG_ITEM_COUNT);
    return true;
}

bool GameDM::loadMainData() {
    // Without the main file the game begins anew, and its defaults would replace the game file too: that is kept
    // beside them.
    const std::error_code error = main_.load();
    // An error that is not damage may pass, so the file is left in place and the start is stopped
    // instead of setting it aside.
    if (error && !isDamage(error)) {
        files().stopStart(main_.getPath(), error);
    } else if (error) {
        // The call to keep moves the file as well as describing the result, so these message
        // arguments do real work: dropping the log call would leave the old files in the way of
        // the defaults.
        const std::string game =
            game_.exists() ? format(" The game begins anew, and %s %s.", game_.getPath().c_str(), keep(game_).c_str())
                           : "";
        logError("The save file %s cannot be read: %s. It %s.%s", main_.getPath().c_str(), error.message().c_str(),
                 keep(main_).c_str(), game.c_str());
    } else if (main_.isEmpty() && game_.exists()) {
        const std::string game = keep(game_);
        logError("The save file %s is missing or empty, so the game begins anew, and %s %s.", main_.getPath().c_str(),
                 game_.getPath().c_str(), game.c_str());
    }
    return !main_.isEmpty();
}

void GameDM::loadGameData() {
    const std::error_code error = game_.load();
    if (error && !isDamage(error)) {
        files().stopStart(game_.getPath(), error);
        // Leaving here keeps the defaults below from standing in for a file that may be readable
        // next time.
        return;
    }
    if (error)
        logError("The save file %s cannot be read: %s. It %s.", game_.getPath().c_str(), error.message().c_str(),
                 keep(game_).c_str());
    if (game_.isEmpty())
        setInitGameData();
}

void GameDM::loadDataAll() {
    loadMainData();
    loadGameData();
}

// A file of version 2 keeps its language and gets defaults for the entries of versions 3 and 4.
// The new version number is written in the same save as those entries, so if that save fails, the
// old number stays on disk and the next start upgrades again.
void GameDM::upgrade() {
    const int version = getDBVersion();
    logDebug("DBバージョン:[%d]", version);
    if (version >= save::VERSION)
        return;
    for (const Addition& addition : ADDITIONS)
        if (version < addition.version)
            reset(addition.key);
    setDBVersion(save::VERSION);
    saveDataAll();
}

// The key is the text followed by the enum's number, such as PendingStory1 for the value 1.
// Renumbering CharaType would lose track of stages already stored.
int GameDM::getUnreadStory(CharaType chara) const {
    return keyValueStore().getInteger(KEY_UNREAD_STORY + std::to_string(static_cast<int>(chara)));
}

void GameDM::setUnreadStory(CharaType chara, int stage) {
    keyValueStore().stageInteger(KEY_UNREAD_STORY + std::to_string(static_cast<int>(chara)), stage);
}

// Collects a replacement for each file concerned, writes them in one go, then tells each source
// the outcome. A file whose last write failed is added unasked: saveGameData also takes the main
// file in that case.
bool GameDM::save(bool main, bool game) {
    const bool withMain = main || main_.lastSaveFailed();
    const bool withGame = game || game_.lastSaveFailed();
    std::vector<Files::Replacement> replacements;
    bool ready = true;
    const auto take = [&](SaveFile& file) {
        std::optional<Files::Replacement> replacement = file.takeSave();
        // One file that yields no replacement is enough to call off the whole write.
        ready = ready && replacement;
        if (replacement)
            replacements.push_back(std::move(*replacement));
    };
    if (withMain)
        take(main_);
    if (withGame)
        take(game_);
    std::optional<Files::Replacement> store;
    // If the store cannot be written, what is staged in it waits for a later save: given twice rather than never.
    if (withGame)
        store = keyValueStore().takeStagedWrite();
    if (store)
        replacements.push_back(*store);
    // A file that cannot be written leaves the others as they are.
    const bool written = ready && files().writeTogether(replacements);
    // Each source that was asked for its data hears the result, also when nothing was written, so
    // that a failure is remembered and the next save takes the file along.
    if (withMain)
        main_.endSave(written);
    if (withGame)
        game_.endSave(written);
    if (store)
        keyValueStore().endStagedWrite(written);
    return written;
}

void GameDM::setInitDataAll() {
    setInitMainData();
    setInitGameData();
    saveDataAll();
}

void GameDM::setInitMainData() {
    // A new game is stamped with the current version, not the key's default, so that upgrade
    // passes over it at the next start.
    setDBVersion(save::VERSION);
    initInitPlay();
    initShowAttention();
    initShowSerifAttention();
    initCharaStageNow();
    initCharaComplete();
    initAppReviewStatus();
    initEvolutionCount();
}

// Changes memory only. It also serves when the main file is good but the game file is empty. A
// game entry missing from this list would keep its old value through dataAllReset.
void GameDM::setInitGameData() {
    initFoodNormal();
    initFoodSpecial();
    initExistFoodNormal();
    initExp();
    initItemBonusStage();
    initMovieAd01Enable();
    initMovieAd02Time();
    initMovieAd03Enable();
    initInfoTimerLongFlgMain();
    initInfoTimerLongFlgOut();
    initShowNewOnList();
    initShowNewOnEsaList();
    initShowNewOnMemory();
    initShowNewOnRealMemory();
    initShowNewOnOpeningMemory();
    initLanguage();
    initAdCharaTimerLongFlgMain();
    initAdCharaTimerLongFlgOut();
    initVolumeLevelBGM();
    initVolumeLevelSE();
    initVolumeLevelVOICE();
    initNotifEnabled();
}

// An absent entry reads as its default and so counts as new; a single differing value in either
// file makes it a game in progress.
bool GameDM::isNewGame() const {
    for (const save::File file : {save::File::Main, save::File::Game})
        for (const save::Key& key : save::keysOf(file))
            if (get(key) != key.initial)
                return false;
    return true;
}

void GameDM::resetBoth(const save::Key& key) {
    for (const CharaType chara : {CharaType::A, CharaType::B})
        reset(key.of(chara));
}

// An absent entry gives the default, but one that is present and not a number counts as 0 before
// clamping: with a range of 1 to 50 it reads as 1, whatever the default is.
int GameDM::get(const save::Key& key) const {
    const SaveFile& file = fileOf(key);
    const std::string name = key.getStoredName();
    return file.contains(name) ? std::clamp(file.getNumber(name).value_or(0), key.min, key.max) : key.initial;
}

void GameDM::set(const save::Key& key, int value) {
    fileOf(key).setNumber(key.getStoredName(), std::clamp(value, key.min, key.max));
}

// The sum is made in long long, where two ints cannot overflow, and set then clamps it. Spending 5
// from a stock of 3 gives -2, which ends at the key's minimum.
void GameDM::add(const save::Key& key, int amount) {
    set(key, QXUtil::saturate(static_cast<long long>(get(key)) + amount));
}

void GameDM::erase(const save::Key& key) {
    fileOf(key).erase(key.getStoredName());
}

Language GameDM::getLanguage() const {
    const int number = get(save::LANGUAGE);
    logDebug("DBの言語設定取得:[%d]", number);
    return static_cast<Language>(number);
}

void GameDM::setLanguage(Language language) {
    logDebug("DBの言語設定変更:[%d]", static_cast<int>(language));
    set(save::LANGUAGE, static_cast<int>(language));
}

int GameDM::countClearedEndings(CharaType chara) const {
    int count = 0;
    for (int ending = 0; ending < MAX_ENDING; ++ending)
        count += isCharaComplete(chara, ending);
    return count;
}

int GameDM::getCmpPer() const {
    const int stage = getCharaStageNow(CharaType::A);
    int extraStagesSeen = 0;
    // An extra stage counts if its ending is cleared or she stands on it now, and once if both
    // hold. Any such stage implies all the normal ones: with one ending cleared and her stage back
    // at 3, the count is still STAGE_NORMAL_A + 1.
    for (int ending = 0; ending < STAGE_EX_A; ++ending)
        extraStagesSeen += isCharaComplete(CharaType::A, ending) || stage == STAGE_NORMAL_A + ending + 1;
    const int stagesSeen = extraStagesSeen > 0 ? STAGE_NORMAL_A + extraStagesSeen : stage;
    return stagesSeen * 100 / (STAGE_ALL_A + STAGE_ALL_B);
}

bool GameDM::checkBitFlag(int word, int bit) {
    return (word & maskOf(bit)) != 0;
}

int GameDM::setBitFlag(int word, int bit, bool on) {
    return on ? word | maskOf(bit) : word & ~maskOf(bit);
}

ValueMap GameDM::widestOf(save::File file) {
    std::vector<save::Key> keys = save::keysOf(file);
    keys.push_back(file == save::File::Main ? save::MAIN_COPIED : save::GAME_COPIED);
    ValueMap widest;
    for (const save::Key& key : keys) {
        // A value is held to the key's range, and written as its decimal text.
        const std::string least = std::to_string(key.min);
        const std::string most = std::to_string(key.max);
        // The sign counts as a character: for a range of -10 to 99 the text "-10" is kept. At
        // equal length the maximum is taken.
        widest[key.getStoredName()] = least.size() > most.size() ? least : most;
    }
    return widest;
}

// Each heroine owns MAX_ENDING neighbouring bits of one word, so an ending of MAX_ENDING or more
// for the first would fall among the second's. Changing MAX_ENDING would give saved bits another
// meaning.
int GameDM::bitOf(CharaType chara, int ending) {
    return indexOf(chara) * MAX_ENDING + ending;
}
