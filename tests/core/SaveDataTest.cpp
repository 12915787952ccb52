#include "core/AudioEngineYH.h"
#include "core/GameDM.h"
#include "story/StoryTest.h"

#include <limits>

using namespace engine;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

constexpr int STAGE = 6;
constexpr int FOOD = 40;
constexpr int LOUDEST_MUSIC_LEVEL = 2;
constexpr float LOUDEST_MUSIC = 0.5F;
constexpr int INT_MAX_VALUE = std::numeric_limits<int>::max();

/// The start of a real save file, as a write that was cut short leaves it.
std::string tornCopyOf(const std::string& bytes) {
    return bytes.substr(0, bytes.size() / 2);
}

/// What a first start writes into that file.
ValueMap defaultsOf(save::File file) {
    ValueMap entries;
    for (const save::Key& key : save::keysOf(file))
        entries[key.getStoredName()] = std::to_string(key.initial);
    return entries;
}

class SaveData : public StoryTest {
protected:
    bool exists(const std::string& name) const { return std::filesystem::exists(pathOf(name)); }
};

TEST_F(SaveData, ATornMainFileIsKeptWithTheGameFileAndNeverOverAnEarlierCopy) {
    writeProgress({.stage = STAGE, .food = FOOD});
    const std::string firstGame = readFile(GAME_FILE);
    const std::string firstTorn = tornCopyOf(readFile(MAIN_FILE));
    writeFile(MAIN_FILE, firstTorn);

    launchToTitle();
    EXPECT_THAT(takeErrors(),
                ElementsAre(AllOf(HasSubstr(pathOf("WQ_data_main.kept")), HasSubstr(pathOf("WQ_data_game.kept")))));
    EXPECT_EQ(readFile("WQ_data_main.kept"), firstTorn);
    EXPECT_EQ(readFile("WQ_data_game.kept"), firstGame);
    // The game goes on as at a first start.
    EXPECT_EQ(readEntries(MAIN_FILE), defaultsOf(save::File::Main));
    EXPECT_EQ(readEntries(GAME_FILE), defaultsOf(save::File::Game));

    const std::string secondGame = readFile(GAME_FILE);
    writeFile(MAIN_FILE, "\x01 not a property list");
    launchToTitle();
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr(pathOf("WQ_data_main.kept2"))));
    EXPECT_EQ(readFile("WQ_data_main.kept"), firstTorn);
    EXPECT_EQ(readFile("WQ_data_game.kept"), firstGame);
    EXPECT_EQ(readFile("WQ_data_main.kept2"), "\x01 not a property list");
    EXPECT_EQ(readFile("WQ_data_game.kept2"), secondGame);
    EXPECT_EQ(savedMain("CharaStageNow1"), 1);
}

TEST_F(SaveData, WithoutAMainFileTheGameBeginsAnewAndKeepsTheGameFile) {
    for (const bool empty : {false, true}) {
        std::filesystem::remove_all(pathOf(""));
        std::filesystem::create_directory(pathOf(""));
        writeProgress({.stage = STAGE, .food = FOOD});
        const std::string game = readFile(GAME_FILE);
        if (empty)
            writeEntries(MAIN_FILE, {});
        else
            std::filesystem::remove(pathOf(MAIN_FILE));

        launchToTitle();
        EXPECT_THAT(takeErrors(),
                    ElementsAre(AllOf(HasSubstr(pathOf(MAIN_FILE)), HasSubstr(pathOf("WQ_data_game.kept")))))
            << empty;
        EXPECT_EQ(readFile("WQ_data_game.kept"), game);
        EXPECT_FALSE(exists("WQ_data_main.kept"));
        EXPECT_EQ(readEntries(MAIN_FILE), defaultsOf(save::File::Main));
        EXPECT_EQ(readEntries(GAME_FILE), defaultsOf(save::File::Game));

        // A later start finds both files, and keeps nothing more.
        launchToTitle();
        EXPECT_THAT(takeErrors(), testing::IsEmpty());
        EXPECT_FALSE(exists("WQ_data_game.kept2"));
    }
}

TEST_F(SaveData, ATornGameFileIsKeptAndTheProgressOfTheMainFileStays) {
    writeProgress({.stage = STAGE, .food = FOOD});
    const std::string torn = tornCopyOf(readFile(GAME_FILE));
    writeFile(GAME_FILE, torn);

    launchToTitle();
    tapTitle();
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr(pathOf("WQ_data_game.kept"))));
    EXPECT_EQ(readFile("WQ_data_game.kept"), torn);
    EXPECT_FALSE(exists("WQ_data_main.kept"));
    EXPECT_EQ(savedMain("CharaStageNow1"), STAGE);
    EXPECT_EQ(savedGame("FoodNormal"), 0);
    EXPECT_EQ(savedGame("FoodSpecial1"), MAX_FOOD_SPECIAL);
    EXPECT_TRUE(isPlaying());
}

TEST_F(SaveData, AStoredValueReadsAsTheNearestValidOneAndAnAbsentOneAsItsDefault) {
    struct Case {
        const char* file;
        const char* key;
        /// Null: the entry is absent.
        const char* stored;
        int expected;
        std::function<int()> read;
    };
    const auto stage = [] { return gdm()->getCharaStageNow(CharaType::A); };
    const auto music = [] { return gdm()->getVolumeLevelBGM(); };
    const auto sounds = [] { return gdm()->getVolumeLevelSE(); };
    const auto food = [] { return gdm()->getFoodNormal(); };
    const auto special = [] { return gdm()->getFoodSpecial(CharaType::A); };
    const auto pickups = [] { return gdm()->getExistFoodNormal(); };
    const auto items = [] { return gdm()->getItemBonusStage(); };
    const auto experience = [] { return gdm()->getExp(CharaType::A); };
    const auto language = [] { return static_cast<int>(gdm()->getLanguage()); };
    const Case cases[] = {
        {MAIN_FILE, "CharaStageNow1", "0", 1, stage},
        {MAIN_FILE, "CharaStageNow1", "12", STAGE_ALL_A, stage},
        {MAIN_FILE, "CharaStageNow1", "-5", 1, stage},
        {MAIN_FILE, "CharaStageNow1", "nine", 1, stage},
        {MAIN_FILE, "CharaStageNow1", "99999999999", STAGE_ALL_A, stage},
        {MAIN_FILE, "CharaStageNow1", nullptr, 1, stage},
        {GAME_FILE, "VolumeBgm", "3", MAX_VOLUME_LEVEL, music},
        {GAME_FILE, "VolumeBgm", "-1", 0, music},
        {GAME_FILE, "VolumeSe", nullptr, 2, sounds},
        {GAME_FILE, "FoodNormal", "-3", 0, food},
        {GAME_FILE, "FoodNormal", "2147483648", INT_MAX_VALUE, food},
        {GAME_FILE, "FoodNormal", "-99999999999", 0, food},
        {GAME_FILE, "FoodSpecial1", "4", MAX_FOOD_SPECIAL, special},
        {GAME_FILE, "FoodSpecial1", nullptr, MAX_FOOD_SPECIAL, special},
        {GAME_FILE, "ExistFoodNormal", "21", MAX_PICKUPS, pickups},
        {GAME_FILE, "ExistFoodNormal", "-1", 0, pickups},
        {GAME_FILE, "ExistFoodNormal", nullptr, MAX_PICKUPS, pickups},
        {GAME_FILE, "ItemBonusStage", "-2", 0, items},
        {GAME_FILE, "Experience1", "-9", 0, experience},
        {GAME_FILE, "Language", nullptr, static_cast<int>(Language::Unchosen), language},
    };
    startAtTitle();
    const ValueMap files[] = {readEntries(MAIN_FILE), readEntries(GAME_FILE)};
    for (const Case& each : cases) {
        SCOPED_TRACE(testing::Message() << each.key << " = " << (each.stored ? each.stored : "absent"));
        ValueMap entries = files[std::string(each.file) == MAIN_FILE ? 0 : 1];
        if (each.stored != nullptr)
            entries[each.key] = each.stored;
        else
            entries.erase(each.key);
        writeEntries(each.file, entries);
        gdm()->loadDataAll();
        EXPECT_EQ(each.read(), each.expected);
    }
}

TEST_F(SaveData, AnOlderFormatGetsTheDefaultsOfWhatEachLaterVersionBroughtAndKeepsTheRest) {
    struct Case {
        const char* version;
        int language;
        int adFlag;
        int music;
        int versionAfter = save::VERSION;
    };
    // Stored: Korean, a long wait for the ad character, and the music off.
    constexpr int KOREAN = static_cast<int>(Language::Korean);
    constexpr int UNCHOSEN = static_cast<int>(Language::Unchosen);
    const Case cases[] = {
        {"1", UNCHOSEN, 0, 1},         {"2", KOREAN, 0, 1}, {"3", KOREAN, 1, 1},
        {"no number", UNCHOSEN, 0, 1}, {"4", KOREAN, 1, 0}, {"7", KOREAN, 1, 0, 7},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(testing::Message() << "version " << each.version);
        writeProgress({.stage = STAGE,
                       .food = FOOD,
                       .language = Language::Korean,
                       .main = {{"DBVersion", each.version}},
                       .game = {{"AdCharaTimerLongFlgMain", 1}, {"AdCharaTimerLongFlgOut", 1}, {"VolumeBgm", 0}}});
        launchToTitle();
        EXPECT_EQ(savedGame("Language"), each.language);
        EXPECT_EQ(savedGame("AdCharaTimerLongFlgMain"), each.adFlag);
        EXPECT_EQ(savedGame("AdCharaTimerLongFlgOut"), each.adFlag);
        EXPECT_EQ(savedGame("VolumeBgm"), each.music);
        EXPECT_EQ(savedMain("CharaStageNow1"), STAGE);
        EXPECT_EQ(savedGame("FoodNormal"), FOOD);
        EXPECT_EQ(savedMain("DBVersion"), each.versionAfter);
    }
}

TEST_F(SaveData, ValuesOutOfRangeLetTheGamePlayOn) {
    start({.food = -4,
           .main = {{"CharaStageNow1", "40"}},
           .game = {{"VolumeBgm", "9"}, {"FoodSpecial1", "-2"}, {"ExistFoodNormal", "500"}}});
    ASSERT_TRUE(isPlaying());
    EXPECT_EQ(gdm()->getVolumeLevelBGM(), LOUDEST_MUSIC_LEVEL);
    EXPECT_FLOAT_EQ(device.getAudioDevice().getMusic()->volume, LOUDEST_MUSIC);
    EXPECT_EQ(gdm()->getCharaStageNow(CharaType::A), STAGE_ALL_A);
    EXPECT_EQ(gdm()->getFoodNormal(), 0);
}

TEST_F(SaveData, EntriesThatTheGameDoesNotKnowAreWrittenBackUnchanged) {
    const ValueMap mainExtras{{"FromALaterVersion", "hello"}, {"Nested", ValueMap{{"a", ValueVector{"1", "2"}}}}};
    const ValueMap gameExtras{{"Stickers", ValueVector{"3", "4"}}, {"Blank", ""}};
    start({.food = FOOD, .main = mainExtras, .game = gameExtras});
    gdm()->setFoodNormal(FOOD + 1);
    player.leaveApp();

    const ValueMap main = readEntries(MAIN_FILE);
    const ValueMap game = readEntries(GAME_FILE);
    for (const auto& [key, value] : mainExtras)
        EXPECT_EQ(main.at(key), value) << key;
    for (const auto& [key, value] : gameExtras)
        EXPECT_EQ(game.at(key), value) << key;
    // Numbers stay decimal texts.
    EXPECT_THAT(readFile(GAME_FILE),
                HasSubstr("<key>FoodNormal</key>\n\t\t<string>" + std::to_string(FOOD + 1) + "</string>"));
    EXPECT_THAT(readFile(MAIN_FILE),
                HasSubstr("<key>DBVersion</key>\n\t\t<string>" + std::to_string(save::VERSION) + "</string>"));
}

}
