#include "config/Sounds.h"
#include "core/GameDM.h"
#include "core/OldSaveFiles.h"
#include "engine/io/PropertyList.h"
#include "platform/headless/FaultyFileSystem.h"
#include "story/StoryTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

constexpr int OLD_FOOD = 33;
constexpr int CURRENT_STAGE = 4;
constexpr int CURRENT_FOOD = 50;
constexpr int LATER_ITEMS = 40;
constexpr int ALL_FIRST_PLAYS = 0b111;
constexpr int BOTH_HEROINES = 0b11;

/// A player of the previous version, well into the game.
ValueMap oldMain() {
    return {{"DBVersion", OLD_VERSION},
            {"InitializePlay01", 1},
            {"InitializePlay02", 0},
            {"ShowAttention01", 0},
            {"ShowSerifAttention01", 0},
            {"CharaStageNow01", OLD_STAGE},
            {"CharaStageNow02", 1},
            {"CharaComplete01", ValueVector{"1", "0", "0"}},
            {"CharaComplete02", ValueVector{"0", "0", "0"}},
            {"BootCount", 30},
            {"AppReviewStatus", 2},
            {"RevolutionCount", OLD_EVOLUTIONS}};
}

ValueMap oldGame() {
    return {{"FoodNormal", OLD_FOOD}, {"FoodSpecial01", 1}, {"FoodSpecial02", 3},         {"ExistFoodNormal", 6},
            {"Experience01", 120},    {"Experience02", 0},  {"ItemBonusStage", OLD_ITEMS}};
}

class OldSave : public StoryTest {
protected:
    OldSave() {
        auto files = std::make_unique<FaultyFileSystem>();
        files_ = files.get();
        device.setFileSystem(std::move(files));
    }

    void writeOldSave(const ValueMap& main = oldMain(), const ValueMap& game = oldGame()) const {
        writeEntries(OLD_MAIN_FILE, main);
        writeEntries(OLD_GAME_FILE, game);
    }

    /// Every write of that file fails until `unblock`.
    void block(const std::string& file) const { files_->refuse(file); }
    void unblock(const std::string&) const { files_->stopRefusing(); }

    /// Neither current file keeps anything of the conversion once it is over.
    void expectNoTraceInTheCurrentFiles() const {
        for (const char* file : {MAIN_FILE, GAME_FILE})
            for (const auto& [key, value] : readEntries(file))
                EXPECT_EQ(key.find("Old"), std::string::npos) << file << " keeps " << key;
    }

    FaultyFileSystem* files_;
};

TEST_F(OldSave, IsCopiedOverTheCurrentSaveWrittenAndThenMarked) {
    writeProgress({.stage = CURRENT_STAGE, .food = CURRENT_FOOD, .firstPlay = true, .hintsDone = false});
    writeOldSave();
    const std::string oldGameBytes = readFile(OLD_GAME_FILE);

    launchToTitle();
    EXPECT_EQ(savedMain("InitializePlay"), ALL_FIRST_PLAYS);
    EXPECT_EQ(savedMain("ShowAttention"), BOTH_HEROINES);
    EXPECT_EQ(savedMain("ShowSerifAttention"), BOTH_HEROINES);
    EXPECT_EQ(savedMain("CharaStageNow1"), OLD_STAGE);
    EXPECT_EQ(savedMain("CharaComplete"), 1);
    EXPECT_EQ(savedMain("AppReviewStatus"), 2);
    EXPECT_EQ(savedMain("EvolutionCount"), OLD_EVOLUTIONS);
    EXPECT_EQ(savedGame("FoodNormal"), OLD_FOOD);
    EXPECT_EQ(savedGame("FoodSpecial1"), 1);
    EXPECT_EQ(savedGame("ExistFoodNormal"), 6);
    EXPECT_EQ(savedGame("Experience1"), 120);
    EXPECT_EQ(savedGame("ItemBonusStage"), OLD_ITEMS);
    EXPECT_EQ(saved(OLD_MAIN_FILE, "DBVersion"), CONVERTED);
    // The rest of the old main file stays, and the old game file is not touched.
    EXPECT_EQ(saved(OLD_MAIN_FILE, "BootCount"), 30);
    EXPECT_EQ(readFile(OLD_GAME_FILE), oldGameBytes);
    expectNoTraceInTheCurrentFiles();

    // Once marked, the old files are left alone.
    tapTitle();
    EXPECT_TRUE(isPlaying());
    gdm()->setItemBonusStage(LATER_ITEMS);
    gdm()->saveDataAll();
    restart();
    EXPECT_EQ(gdm()->getItemBonusStage(), LATER_ITEMS);
}

TEST_F(OldSave, AMarkedOneIsNotCopied) {
    writeProgress({.stage = CURRENT_STAGE, .food = CURRENT_FOOD});
    ValueMap main = oldMain();
    main["DBVersion"] = CONVERTED;
    writeOldSave(main);

    launchToTitle();
    EXPECT_EQ(savedMain("CharaStageNow1"), CURRENT_STAGE);
    EXPECT_EQ(savedMain("CharaComplete"), 0);
    EXPECT_EQ(savedGame("FoodNormal"), CURRENT_FOOD);
    EXPECT_EQ(savedGame("ItemBonusStage"), INIT_ITEM_BONUSSTAGE);
}

TEST_F(OldSave, APlayerWhoHadNotPlayedBeginsWithTheOpening) {
    ValueMap main = oldMain();
    main["InitializePlay01"] = 0;
    main["CharaStageNow01"] = 1;
    writeOldSave(main);

    restart();
    EXPECT_EQ(savedMain("InitializePlay"), 0);
    EXPECT_EQ(music(), BGM_OPENING);
}

TEST_F(OldSave, AMarkThatCannotBeWrittenNeverLetsTheOldValuesBackOverLaterProgress) {
    writeOldSave();
    block(OLD_MAIN_FILE);
    start();
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr(OLD_MAIN_FILE)));
    EXPECT_EQ(saved(OLD_MAIN_FILE, "DBVersion"), OLD_VERSION);
    EXPECT_EQ(gdm()->getItemBonusStage(), OLD_ITEMS);
    ASSERT_TRUE(isPlaying());

    // Later progress, and the disk still refuses the mark.
    gdm()->setItemBonusStage(LATER_ITEMS);
    gdm()->setCharaStageNow(CharaType::A, OLD_STAGE + 1);
    gdm()->saveDataAll();
    restart();
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr(OLD_MAIN_FILE)));
    EXPECT_EQ(gdm()->getItemBonusStage(), LATER_ITEMS);
    EXPECT_EQ(gdm()->getCharaStageNow(CharaType::A), OLD_STAGE + 1);

    // When it can be written at last, it is, and the progress stays.
    unblock(OLD_MAIN_FILE);
    restart();
    EXPECT_THAT(takeErrors(), IsEmpty());
    EXPECT_EQ(saved(OLD_MAIN_FILE, "DBVersion"), CONVERTED);
    EXPECT_EQ(savedGame("ItemBonusStage"), LATER_ITEMS);
    EXPECT_EQ(savedMain("CharaStageNow1"), OLD_STAGE + 1);
    expectNoTraceInTheCurrentFiles();
}

TEST_F(OldSave, IsNotMarkedWhileTheCurrentFilesCannotBeWritten) {
    for (const char* file : {MAIN_FILE, GAME_FILE}) {
        SCOPED_TRACE(file);
        std::filesystem::remove(pathOf(MAIN_FILE));
        std::filesystem::remove(pathOf(GAME_FILE));
        writeOldSave();
        block(file);
        launchToTitle();
        EXPECT_THAT(takeErrors(), testing::Not(IsEmpty()));
        EXPECT_EQ(saved(OLD_MAIN_FILE, "DBVersion"), OLD_VERSION);

        unblock(file);
        restart();
        EXPECT_EQ(saved(OLD_MAIN_FILE, "DBVersion"), CONVERTED);
        EXPECT_EQ(savedMain("CharaStageNow1"), OLD_STAGE);
        EXPECT_EQ(savedGame("ItemBonusStage"), OLD_ITEMS);
        EXPECT_EQ(savedGame("FoodNormal"), OLD_FOOD);
        expectNoTraceInTheCurrentFiles();
    }
}

TEST_F(OldSave, AMissingOrDamagedValueIsSkippedAndTheRestCopied) {
    struct Case {
        const char* file;
        const char* key;
        /// Null: the entry is absent.
        std::optional<Value> stored;
        /// What the current save then holds.
        const char* currentFile;
        const char* currentKey;
        int expected;
    };
    const Case cases[] = {
        {OLD_MAIN_FILE, "CharaStageNow01", std::nullopt, MAIN_FILE, "CharaStageNow1", CURRENT_STAGE},
        {OLD_MAIN_FILE, "CharaStageNow01", Value("nine"), MAIN_FILE, "CharaStageNow1", CURRENT_STAGE},
        {OLD_MAIN_FILE, "CharaStageNow01", Value(ValueVector{"9"}), MAIN_FILE, "CharaStageNow1", CURRENT_STAGE},
        {OLD_MAIN_FILE, "CharaComplete01", std::nullopt, MAIN_FILE, "CharaComplete", 0b100},
        {OLD_MAIN_FILE, "CharaComplete01", Value("1"), MAIN_FILE, "CharaComplete", 0b100},
        // Only the first ending is there, and cleared: the other two are left as they were.
        {OLD_MAIN_FILE, "CharaComplete01", Value(ValueVector{"1"}), MAIN_FILE, "CharaComplete", 0b101},
        {OLD_MAIN_FILE, "CharaComplete01", Value(ValueVector{"x", "1", "0"}), MAIN_FILE, "CharaComplete", 0b010},
        {OLD_MAIN_FILE, "RevolutionCount", std::nullopt, MAIN_FILE, "EvolutionCount", 2},
        {OLD_MAIN_FILE, "InitializePlay01", std::nullopt, MAIN_FILE, "InitializePlay", 0},
        {OLD_GAME_FILE, "FoodNormal", std::nullopt, GAME_FILE, "FoodNormal", CURRENT_FOOD},
        {OLD_GAME_FILE, "FoodNormal", Value(""), GAME_FILE, "FoodNormal", CURRENT_FOOD},
        {OLD_GAME_FILE, "ItemBonusStage", Value(ValueMap{}), GAME_FILE, "ItemBonusStage", INIT_ITEM_BONUSSTAGE},
        // Held to their ranges, as any stored value.
        {OLD_MAIN_FILE, "CharaStageNow01", Value(40), MAIN_FILE, "CharaStageNow1", STAGE_ALL_A},
        {OLD_GAME_FILE, "FoodSpecial01", Value(-2), GAME_FILE, "FoodSpecial1", 0},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(testing::Message() << "case " << &each - cases << ": " << each.key);
        writeProgress({.stage = CURRENT_STAGE,
                       .food = CURRENT_FOOD,
                       .endings = {3},
                       .firstPlay = true,
                       .main = {{"EvolutionCount", 2}}});
        ValueMap files[] = {oldMain(), oldGame()};
        ValueMap& entries = files[std::string(each.file) == OLD_MAIN_FILE ? 0 : 1];
        if (each.stored)
            entries[each.key] = *each.stored;
        else
            entries.erase(each.key);
        writeOldSave(files[0], files[1]);

        launchToTitle();
        EXPECT_EQ(saved(each.currentFile, each.currentKey), each.expected);
        // Everything else is copied.
        EXPECT_EQ(saved(OLD_MAIN_FILE, "DBVersion"), CONVERTED);
        if (std::string(each.key) != "CharaStageNow01") {
            EXPECT_EQ(savedMain("CharaStageNow1"), OLD_STAGE);
        }
        if (std::string(each.key) != "ItemBonusStage") {
            EXPECT_EQ(savedGame("ItemBonusStage"), OLD_ITEMS);
        }
    }
}

TEST_F(OldSave, AnOldMainFileWithoutTheGameFileCopiesWhatItHas) {
    writeProgress({.stage = CURRENT_STAGE, .food = CURRENT_FOOD});
    writeEntries(OLD_MAIN_FILE, oldMain());
    launchToTitle();
    EXPECT_EQ(savedMain("CharaStageNow1"), OLD_STAGE);
    EXPECT_EQ(savedGame("FoodNormal"), CURRENT_FOOD);
    EXPECT_EQ(saved(OLD_MAIN_FILE, "DBVersion"), CONVERTED);

    // An old main file that is damaged, or holds nothing, is no old save.
    for (const std::string& bytes : {std::string("<plist><dict>"), toPropertyList(ValueMap{})}) {
        writeProgress({.stage = CURRENT_STAGE, .food = CURRENT_FOOD});
        writeFile(OLD_MAIN_FILE, bytes);
        launchToTitle();
        EXPECT_EQ(savedMain("CharaStageNow1"), CURRENT_STAGE);
        EXPECT_EQ(readFile(OLD_MAIN_FILE), bytes);
    }
    EXPECT_THAT(takeErrors(), IsEmpty());
}

}
