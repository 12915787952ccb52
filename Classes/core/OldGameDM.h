#pragma once

#include "config/Types.h"
#include "core/SaveFile.h"
#include "framework/Creatable.h"

#include <limits>
#include <string>

/// The save files of the game's previous version. Creating this copies them into the current save data, once.
class OldGameDM final : public engine::Node, public Creatable<OldGameDM> {
public:
    /// In the folder of the current save files.
    static constexpr const char* MAIN_FILE_NAME = "xxx_data_main";
    static constexpr const char* GAME_FILE_NAME = "xxx_data_game";

    /// Nothing where the old file lacks the value or holds no number.
    using Number = std::optional<int>;

    bool init() override;
    /// Copies, writes the current files, and only then marks the old ones as converted. A game in progress in the
    /// current files is first kept beside them; if it cannot be, nothing is copied.
    void DataConvert();

    /// Says whether the old main file held anything.
    bool loadMainData();
    void loadGameData();
    void loadDataAll();
    bool saveMainData() { return main_.save(); }
    bool saveGameData() { return game_.save(); }
    void saveDataAll();

    void setInitMainData();
    void setInitGameData();
    /// Writes the files of a new player of the previous version.
    void setInitDataAll();

    Number getDBVersion() const { return main_.getNumber("DBVersion"); }
    void setDBVersion(int value) { main_.setNumber("DBVersion", value); }
    Number getInitPlay(CharaType chara) const { return main_.getNumber(keyOf("InitializePlay", chara)); }
    void setInitPlay(CharaType chara, bool done) { main_.setNumber(keyOf("InitializePlay", chara), done); }
    Number getCharaStageNow(CharaType chara) const { return main_.getNumber(keyOf("CharaStageNow", chara)); }
    void setCharaStageNow(CharaType chara, int value) { main_.setNumber(keyOf("CharaStageNow", chara), value); }
    /// One entry for each ending.
    engine::Value getCharaComplete(CharaType chara) const { return main_.getValue(keyOf("CharaComplete", chara)); }
    void setCharaComplete(CharaType chara, engine::ValueVector endings);
    Number getAppReviewStatus() const { return main_.getNumber("AppReviewStatus"); }
    void setAppReviewStatus(int value) { main_.setNumber("AppReviewStatus", value); }
    Number getEvolutionCount() const { return main_.getNumber("RevolutionCount"); }
    void setEvolutionCount(int value) { main_.setNumber("RevolutionCount", value); }

    Number getFoodNormal() const { return game_.getNumber("FoodNormal"); }
    void setFoodNormal(int value) { game_.setNumber("FoodNormal", value); }
    Number getFoodSpecial(CharaType chara) const { return game_.getNumber(keyOf("FoodSpecial", chara)); }
    void setFoodSpecial(CharaType chara, int value) { game_.setNumber(keyOf("FoodSpecial", chara), value); }
    Number getExistFoodNormal() const { return game_.getNumber("ExistFoodNormal"); }
    void setExistFoodNormal(int value) { game_.setNumber("ExistFoodNormal", value); }
    Number getExp(CharaType chara) const { return game_.getNumber(keyOf("Experience", chara)); }
    void setExp(CharaType chara, int value) { game_.setNumber(keyOf("Experience", chara), value); }
    Number getItemBonusStage() const { return game_.getNumber("ItemBonusStage"); }
    void setItemBonusStage(int value) { game_.setNumber("ItemBonusStage", value); }

private:
    static std::string keyOf(const char* name, CharaType chara);

    /// Copies the current files aside, whole; says whether they are kept. Either way, one line of error tells it.
    bool keepGameInProgress() const;
    void copyMainData() const;
    void copyEndings(CharaType chara) const;
    void copyGameData() const;
    bool markAsConverted();
    static void load(SaveFile& file);

    /// The game writes nothing into the old files but the version of the main file.
    SaveFile main_{MAIN_FILE_NAME, {{"DBVersion", std::to_string(std::numeric_limits<int>::min())}}};
    SaveFile game_{GAME_FILE_NAME};
};
