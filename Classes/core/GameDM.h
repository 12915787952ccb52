#pragma once

#include "core/SaveFile.h"
#include "core/SaveKeys.h"
#include "framework/Creatable.h"

#include <array>
#include <string>

/// The player's progress. Setters change the memory only: a file is written when somebody asks for it. Whatever a file
/// holds and whatever a setter is given, every value stays in the range that SaveKeys.h gives it.
class GameDM final : public engine::Node, public Creatable<GameDM> {
public:
    /// Things that happen once in a player's life.
    enum class InitPlay { FirstStory = 1, FirstStoryOfB = 2, Outing = 3 };

    /// The save files, in the writable folder. They are written in one change with the key-value store.
    static constexpr const char* MAIN_FILE_NAME = "WQ_data_main";
    static constexpr const char* GAME_FILE_NAME = "WQ_data_game";

    /// Loads and upgrades the files, or makes them. Once a file that cannot be read for a passing cause has stopped
    /// the start, neither.
    bool init() override;
    /// Whether this start found a game in the files: progress in the main file, of which some entry is not as a new
    /// game begins. The defaults that a start writes when it begins anew are none, also after it is killed.
    bool foundAGame() const { return foundAGame_; }
    /// Of the main file and the game file.
    std::array<std::string, 2> getPaths() const { return {main_.getPath(), game_.getPath()}; }

    /// Says whether the main file held anything.
    bool loadMainData();
    void loadGameData();
    void loadDataAll();
    // Each says whether it wrote; a failure is logged. What one save writes reaches the disk as one change: after a
    // restart, all of it is there, or none. The main file holds what the game file's stocks were spent on, such as her
    // stage, so a file whose last write failed may lack its part of a change of both: it goes with every later save
    // until it is written. The values staged in the key-value store go with the game file.
    bool saveMainData() { return save(true, false); }
    bool saveGameData() { return save(false, true); }
    bool saveMainDataForce() { return saveMainData(); }
    bool saveGameDataForce() { return saveGameData(); }
    bool saveDataAll() { return save(true, true); }
    /// The stage of the heroine whose story she has not been shown since she reached it, or 0. It lies in the key-value
    /// store, beside the files, and is staged there to be saved with the game file, in one change with the stage that
    /// it tells of.
    int getUnreadStory(CharaType chara) const;
    void setUnreadStory(CharaType chara, int stage);

    void setInitMainData();
    void setInitGameData();
    /// Sets every default and writes both files.
    void setInitDataAll();
    void dataAllReset() { setInitDataAll(); }

    // Any entry, by its key. An absent one reads as its default.
    int get(const save::Key& key) const;
    void set(const save::Key& key, int value);
    void reset(const save::Key& key) { set(key, key.initial); }

    // Each entry back to its default; where each heroine has one, both of them.
    void initInitPlay() { reset(save::INIT_PLAY); }
    void initShowAttention() { reset(save::SHOW_ATTENTION); }
    void initShowSerifAttention() { reset(save::SHOW_SERIF_ATTENTION); }
    void initCharaStageNow() { resetBoth(save::STAGE); }
    void initCharaComplete() { reset(save::ENDINGS); }
    void initAppReviewStatus() { reset(save::REVIEW_STATUS); }
    void initEvolutionCount() { reset(save::EVOLUTION_COUNT); }
    void initFoodNormal() { reset(save::FOOD_NORMAL); }
    void initFoodSpecial() { resetBoth(save::FOOD_SPECIAL); }
    void initExistFoodNormal() { reset(save::PICKUPS); }
    void initExp() { resetBoth(save::EXPERIENCE); }
    void initItemBonusStage() { reset(save::ITEMS); }
    void initMovieAd01Enable() { reset(save::MOVIE_AD_01); }
    void initMovieAd02Time() { reset(save::MOVIE_AD_02_TIME); }
    void initMovieAd03Enable() { reset(save::MOVIE_AD_03); }
    void initInfoTimerLongFlgMain() { reset(save::INFO_LONG_MAIN); }
    void initInfoTimerLongFlgOut() { reset(save::INFO_LONG_OUT); }
    void initAdCharaTimerLongFlgMain() { reset(save::AD_CHARA_LONG_MAIN); }
    void initAdCharaTimerLongFlgOut() { reset(save::AD_CHARA_LONG_OUT); }
    void initShowNewOnList() { resetBoth(save::NEW_LIST); }
    void initShowNewOnEsaList() { resetBoth(save::NEW_ESA_LIST); }
    void initShowNewOnMemory() { resetBoth(save::NEW_MEMORY); }
    void initShowNewOnRealMemory() { reset(save::NEW_REAL_MEMORY); }
    void initShowNewOnOpeningMemory() { reset(save::NEW_OPENING_MEMORY); }
    void initLanguage() { reset(save::LANGUAGE); }
    void initVolumeLevelBGM() { reset(save::VOLUME_BGM); }
    void initVolumeLevelSE() { reset(save::VOLUME_SE); }
    void initVolumeLevelVOICE() { reset(save::VOLUME_VOICE); }
    void initNotifEnabled() { reset(save::NOTIFICATIONS); }
    void erase(const save::Key& key);

    // The main file.
    int getDBVersion() const { return get(save::DB_VERSION); }
    void setDBVersion(int value) { set(save::DB_VERSION, value); }
    int getCharaStageNow(CharaType chara) const { return get(save::STAGE.of(chara)); }
    void setCharaStageNow(CharaType chara, int value) { set(save::STAGE.of(chara), value); }
    int getAppReviewStatus() const { return get(save::REVIEW_STATUS); }
    void setAppReviewStatus(int value) { set(save::REVIEW_STATUS, value); }
    int getEvolutionCount() const { return get(save::EVOLUTION_COUNT); }
    void setEvolutionCount(int value) { set(save::EVOLUTION_COUNT, value); }
    void addEvolutionCount(int amount) { add(save::EVOLUTION_COUNT, amount); }

    bool isInitPlay(InitPlay flag) const { return hasBit(save::INIT_PLAY, indexOf(flag)); }
    void setInitPlay(InitPlay flag, bool on) { setBit(save::INIT_PLAY, indexOf(flag), on); }
    int getInitPlayBit() const { return get(save::INIT_PLAY); }
    void setInitPlayBit(int word) { set(save::INIT_PLAY, word); }

    // On once the hint is done with: that to go on an outing, and that to tap the heroine.
    bool isShowAttention(CharaType chara) const { return hasBit(save::SHOW_ATTENTION, indexOf(chara)); }
    void setShowAttention(CharaType chara, bool on) { setBit(save::SHOW_ATTENTION, indexOf(chara), on); }
    int getShowAttentionBit() const { return get(save::SHOW_ATTENTION); }
    void setShowAttentionBit(int word) { set(save::SHOW_ATTENTION, word); }
    bool isShowSerifAttention(CharaType chara) const { return hasBit(save::SHOW_SERIF_ATTENTION, indexOf(chara)); }
    void setShowSerifAttention(CharaType chara, bool on) { setBit(save::SHOW_SERIF_ATTENTION, indexOf(chara), on); }
    int getShowSerifAttentionBit() const { return get(save::SHOW_SERIF_ATTENTION); }
    void setShowSerifAttentionBit(int word) { set(save::SHOW_SERIF_ATTENTION, word); }

    // Cleared endings, counted from 0.
    bool isCharaComplete(CharaType chara, int ending) const { return hasBit(save::ENDINGS, bitOf(chara, ending)); }
    void setCharaComplete(CharaType chara, int ending, bool on) { setBit(save::ENDINGS, bitOf(chara, ending), on); }
    int countClearedEndings(CharaType chara) const;
    int getCharaCompleteBit() const { return get(save::ENDINGS); }
    void setCharaCompleteBit(int word) { set(save::ENDINGS, word); }

    // The game file: stocks. Adding never overflows, and a negative amount spends.
    int getFoodNormal() const { return get(save::FOOD_NORMAL); }
    void setFoodNormal(int value) { set(save::FOOD_NORMAL, value); }
    void addFoodNormal(int amount) { add(save::FOOD_NORMAL, amount); }
    int getFoodSpecial(CharaType chara) const { return get(save::FOOD_SPECIAL.of(chara)); }
    void setFoodSpecial(CharaType chara, int value) { set(save::FOOD_SPECIAL.of(chara), value); }
    void addFoodSpecial(CharaType chara, int amount) { add(save::FOOD_SPECIAL.of(chara), amount); }
    int getExistFoodNormal() const { return get(save::PICKUPS); }
    void setExistFoodNormal(int value) { set(save::PICKUPS, value); }
    int getExp(CharaType chara) const { return get(save::EXPERIENCE.of(chara)); }
    void setExp(CharaType chara, int value) { set(save::EXPERIENCE.of(chara), value); }
    void addExp(CharaType chara, int amount) { add(save::EXPERIENCE.of(chara), amount); }
    int getItemBonusStage() const { return get(save::ITEMS); }
    void setItemBonusStage(int value) { set(save::ITEMS, value); }
    void addItemBonusStage(int amount) { add(save::ITEMS, amount); }

    // Videos, and whether a visitor's next wait is the long one.
    bool isMovieAd01Enable() const { return isOn(save::MOVIE_AD_01); }
    void setMovieAd01Enable(bool on) { set(save::MOVIE_AD_01, on); }
    int getMovieAd02Time() const { return get(save::MOVIE_AD_02_TIME); }
    void setMovieAd02Time(int value) { set(save::MOVIE_AD_02_TIME, value); }
    bool isMovieAd03Enable() const { return isOn(save::MOVIE_AD_03); }
    void setMovieAd03Enable(bool on) { set(save::MOVIE_AD_03, on); }
    bool isInfoTimerLongFlgMain() const { return isOn(save::INFO_LONG_MAIN); }
    void setInfoTimerLongFlgMain(bool on) { set(save::INFO_LONG_MAIN, on); }
    bool isInfoTimerLongFlgOut() const { return isOn(save::INFO_LONG_OUT); }
    void setInfoTimerLongFlgOut(bool on) { set(save::INFO_LONG_OUT, on); }
    bool isAdCharaTimerLongFlgMain() const { return isOn(save::AD_CHARA_LONG_MAIN); }
    void setAdCharaTimerLongFlgMain(bool on) { set(save::AD_CHARA_LONG_MAIN, on); }
    bool isAdCharaTimerLongFlgOut() const { return isOn(save::AD_CHARA_LONG_OUT); }
    void setAdCharaTimerLongFlgOut(bool on) { set(save::AD_CHARA_LONG_OUT, on); }

    // NEW marks. The bit is the stage or the ending, counted from 0.
    bool isShowNewOnList(CharaType chara, int bit) const { return hasBit(save::NEW_LIST.of(chara), bit); }
    void setShowNewOnList(CharaType chara, int bit, bool on) { setBit(save::NEW_LIST.of(chara), bit, on); }
    int getShowNewOnListBit(CharaType chara) const { return get(save::NEW_LIST.of(chara)); }
    void setShowNewOnListBit(CharaType chara, int word) { set(save::NEW_LIST.of(chara), word); }
    bool isShowNewOnEsaList(CharaType chara, int bit) const { return hasBit(save::NEW_ESA_LIST.of(chara), bit); }
    void setShowNewOnEsaList(CharaType chara, int bit, bool on) { setBit(save::NEW_ESA_LIST.of(chara), bit, on); }
    int getShowNewOnEsaListBit(CharaType chara) const { return get(save::NEW_ESA_LIST.of(chara)); }
    void setShowNewOnEsaListBit(CharaType chara, int word) { set(save::NEW_ESA_LIST.of(chara), word); }
    bool isShowNewOnMemory(CharaType chara, int bit) const { return hasBit(save::NEW_MEMORY.of(chara), bit); }
    void setShowNewOnMemory(CharaType chara, int bit, bool on) { setBit(save::NEW_MEMORY.of(chara), bit, on); }
    int getShowNewOnMemoryBit(CharaType chara) const { return get(save::NEW_MEMORY.of(chara)); }
    void setShowNewOnMemoryBit(CharaType chara, int word) { set(save::NEW_MEMORY.of(chara), word); }
    bool isShowNewOnRealMemory() const { return isOn(save::NEW_REAL_MEMORY); }
    void setShowNewOnRealMemory(bool on) { set(save::NEW_REAL_MEMORY, on); }
    bool isShowNewOnOpeningMemory() const { return isOn(save::NEW_OPENING_MEMORY); }
    void setShowNewOnOpeningMemory(bool on) { set(save::NEW_OPENING_MEMORY, on); }

    // Settings.
    /// As it is stored; `getLocaLizedLanguageWithDB` gives the language in force.
    Language getLanguage() const;
    void setLanguage(Language language);
    int getVolumeLevelBGM() const { return get(save::VOLUME_BGM); }
    void setVolumeLevelBGM(int value) { set(save::VOLUME_BGM, value); }
    int getVolumeLevelSE() const { return get(save::VOLUME_SE); }
    void setVolumeLevelSE(int value) { set(save::VOLUME_SE, value); }
    int getVolumeLevelVOICE() const { return get(save::VOLUME_VOICE); }
    void setVolumeLevelVOICE(int value) { set(save::VOLUME_VOICE, value); }
    bool isNotifEnabled() const { return isOn(save::NOTIFICATIONS); }
    void setNotifEnabled(bool on) { set(save::NOTIFICATIONS, on); }

    // Never saved.
    bool isInfoTypeMovie() const { return infoTypeMovie_; }
    bool isMovieTypeExpL() const { return movieTypeExpL_; }
    void setMovieTypeExpL(bool on) { movieTypeExpL_ = on; }
    bool isDebugExExtra() const { return debugExExtra_; }
    void setDebugExExtra(bool on) { debugExExtra_ = on; }
    bool isDebugButtonHide() const { return debugButtonHide_; }
    void setDebugButtonHide(bool on) { debugButtonHide_ = on; }

    static int getMaxNormalStage(CharaType chara) { return chara == CharaType::A ? STAGE_NORMAL_A : STAGE_NORMAL_B; }
    static int getMaxExStage(CharaType chara) { return chara == CharaType::A ? STAGE_EX_A : STAGE_EX_B; }
    static int getMaxAllStage(CharaType chara) { return chara == CharaType::A ? STAGE_ALL_A : STAGE_ALL_B; }
    /// How many per cent of all stages the player has seen.
    int getCmpPer() const;

    // A bit that the word does not have is never set.
    static bool checkBitFlag(int word, int bit);
    static int setBitFlag(int word, int bit, bool on);

    /// Each entry that the game writes into that file, at the widest that it writes it.
    static engine::ValueMap widestOf(save::File file);

private:
    /// From 0, for an enum that counts from 1.
    static constexpr int indexOf(auto number) { return static_cast<int>(number) - 1; }
    static int bitOf(CharaType chara, int ending);

    SaveFile& fileOf(const save::Key& key) { return key.file == save::File::Main ? main_ : game_; }
    const SaveFile& fileOf(const save::Key& key) const { return key.file == save::File::Main ? main_ : game_; }
    void add(const save::Key& key, int amount);
    bool isOn(const save::Key& key) const { return get(key) > 0; }
    bool hasBit(const save::Key& key, int bit) const { return checkBitFlag(get(key), bit); }
    void setBit(const save::Key& key, int bit, bool on) { set(key, setBitFlag(get(key), bit, on)); }
    void resetBoth(const save::Key& key);
    bool isNewGame() const;
    void upgrade();
    bool save(bool main, bool game);

    SaveFile main_{MAIN_FILE_NAME, widestOf(save::File::Main)};
    SaveFile game_{GAME_FILE_NAME, widestOf(save::File::Game)};
    bool foundAGame_ = false;
    bool infoTypeMovie_ = true;
    bool movieTypeExpL_ = false;
    bool debugExExtra_ = false;
    bool debugButtonHide_ = false;
};

/// The root scene's save data.
GameDM* gdm();
