#include "core/AudioEngineYH.h"
#include "core/Feeding.h"
#include "core/GameDM.h"
#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "engine/io/KeyValueStore.h"
#include "engine/io/PropertyList.h"
#include "platform/posix/PosixFileSystem.h"
#include "story/StoryTest.h"
#include "support/StuckFile.h"

#include <sys/stat.h>

#include <functional>

#include <limits>

using namespace engine;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

constexpr int STAGE = 6;
constexpr int FOOD = 40;
constexpr int EVOLVING_STAGE = 3;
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

/// A property list of the entries in the fewest bytes, as another program may write one: without any white space.
std::string compactly(const ValueMap& entries) {
    std::string text = R"(<?xml version="1.0" encoding="UTF-8"?><plist version="1.0"><dict>)";
    for (const auto& [key, value] : entries)
        text += "<key>" + key + "</key><string>" + value.asString() + "</string>";
    return text + "</dict></plist>";
}

/// The entries of that file with one more that the game does not know, which makes them exactly `size` bytes as a save
/// is measured: as the game writes it, with each of the game's own entries at the widest that it writes it. These are
/// all narrower.
ValueMap paddedTo(ValueMap entries, save::File file, std::size_t size) {
    ValueMap measured = entries;
    for (const auto& [key, widest] : GameDM::widestOf(file))
        measured[key] = widest;
    measured["Padding"] = "";
    entries["Padding"] = std::string(size - toPropertyList(measured).size(), 'p');
    return entries;
}

class SaveData : public StoryTest {
protected:
    bool exists(const std::string& name) const { return std::filesystem::exists(pathOf(name)); }

    /// Before the game starts: the file of that name cannot be moved away, until the test says otherwise.
    StuckFile& stick(const std::string& name) {
        auto files = std::make_unique<StuckFile>(name);
        StuckFile& stuck = *files;
        device.setFileSystem(std::move(files));
        return stuck;
    }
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

// Her new stage is not saved without the game file, which holds the meal that bought it.
TEST_F(SaveData, WhileTheGameFileCanBeNeitherReadNorMovedTheMainFileDoesNotMoveOnAlone) {
    StuckFile& stuck = stick(GAME_FILE);
    writeProgress({.stage = EVOLVING_STAGE});
    writeFile(GAME_FILE, "damaged");
    launchToTitle();
    EXPECT_THAT(takeErrors(), ElementsAre(AllOf(HasSubstr(pathOf(GAME_FILE)), HasSubstr("not saved over"))));
    gdm()->setExp(CharaType::A, nearlyFull(EVOLVING_STAGE));
    tapTitle();
    outgrowStage();
    ASSERT_EQ(gdm()->getCharaStageNow(CharaType::A), EVOLVING_STAGE + 1);
    EXPECT_EQ(savedMain("CharaStageNow1"), EVOLVING_STAGE);
    EXPECT_EQ(readFile(GAME_FILE), "damaged");

    // Once it can be moved, it is kept, and both files are saved.
    stuck.stuck = false;
    player.leaveApp();
    EXPECT_EQ(readFile("WQ_data_game.kept"), "damaged");
    EXPECT_EQ(savedMain("CharaStageNow1"), EVOLVING_STAGE + 1);
}

// The values staged to go with the game file do not write over it either: they wait in memory until it can be moved.
TEST_F(SaveData, AStoreThatCanBeNeitherReadNorMovedIsNotSavedOverWithTheGameFile) {
    const std::string store = KeyValueStore::FILE_NAME;
    StuckFile& stuck = stick(store);
    writeProgress({.stage = EVOLVING_STAGE, .food = FOOD, .experience = nearlyFull(EVOLVING_STAGE)});
    writeFile(store, "damaged");
    restart();
    EXPECT_THAT(takeErrors(), ElementsAre(AllOf(HasSubstr(pathOf(store)), HasSubstr("not saved over"))));
    // Her new stage's story is staged, to be saved with the game file.
    outgrowStage();
    ASSERT_EQ(savedMain("CharaStageNow1"), EVOLVING_STAGE + 1);
    EXPECT_EQ(readFile(store), "damaged");

    stuck.stuck = false;
    player.leaveApp();
    EXPECT_EQ(readFile(store + ".kept"), "damaged");
    EXPECT_EQ(saved(store, "PendingStory1"), EVOLVING_STAGE + 1);
}

// A pipe is never waited for, and a link is never followed: each is kept, as a damaged file is, and a new file takes
// its place. So is a folder.
TEST_F(SaveData, WhatIsNoPlainFileWhereASaveFileShouldBeIsKeptAsADamagedFileIs) {
    namespace fs = std::filesystem;
    const auto makePipe = [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), S_IRUSR | S_IWUSR), 0); };
    const auto makeLink = [this](const std::string& path) { fs::create_symlink(pathOf("elsewhere/theirs"), path); };
    const auto makeFolder = [](const std::string& path) { fs::create_directory(path); };
    const std::pair<std::function<void(const std::string&)>, fs::file_type> things[] = {
        {makePipe, fs::file_type::fifo}, {makeLink, fs::file_type::symlink}, {makeFolder, fs::file_type::directory}};
    for (const char* name : {MAIN_FILE, GAME_FILE, KeyValueStore::FILE_NAME}) {
        for (const auto& [make, type] : things) {
            SCOPED_TRACE(testing::Message() << name << " is a " << static_cast<int>(type));
            fs::remove_all(pathOf(""));
            fs::create_directories(pathOf("elsewhere"));
            writeProgress({.stage = STAGE, .food = FOOD});
            // A link leads to a file that the game could read.
            const std::string theirs = readFile(name);
            fs::rename(pathOf(name), pathOf("elsewhere/theirs"));
            make(pathOf(name));

            restart();
            EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr(pathOf(name) + ".kept")));
            EXPECT_EQ(fs::symlink_status(pathOf(name + std::string(".kept"))).type(), type);
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(pathOf(name))));
            EXPECT_EQ(readFile("elsewhere/theirs"), theirs);
            // Without its main file, the game begins anew.
            EXPECT_EQ(gdm()->getCharaStageNow(CharaType::A), name == MAIN_FILE ? 1 : STAGE);
        }
    }
}

// A file far larger than any save, such as a sparse one that takes no room on the disk, is damaged: it is kept aside
// unread, and the game goes on as with any damaged file. One that grows so while the game runs is kept aside by the
// next save, which goes on.
TEST_F(SaveData, AFileLargerThanAnySaveIsKeptAsideUnread) {
    constexpr std::uintmax_t HUGE_SIZE = std::uintmax_t{64} << 30;
    const std::string journal = Files::JOURNAL_NAME;
    for (const std::string& name :
         {std::string(MAIN_FILE), std::string(GAME_FILE), std::string(KeyValueStore::FILE_NAME), journal}) {
        SCOPED_TRACE(name);
        player.kill();
        std::filesystem::remove_all(pathOf(""));
        std::filesystem::create_directory(pathOf(""));
        writeProgress({.stage = STAGE, .food = FOOD});
        if (name == journal)
            writeFile(journal, "");
        std::filesystem::resize_file(pathOf(name), HUGE_SIZE);
        launchToTitle();
        EXPECT_THAT(takeErrors(), testing::Contains(HasSubstr(pathOf(name + ".kept"))));
        EXPECT_EQ(std::filesystem::file_size(pathOf(name + ".kept")), HUGE_SIZE);
        // Without its main file the game begins anew; else her progress stays.
        EXPECT_EQ(gdm()->getCharaStageNow(CharaType::A), name == MAIN_FILE ? 1 : STAGE);
        EXPECT_EQ(gdm()->getFoodNormal(), name == MAIN_FILE || name == GAME_FILE ? 0 : FOOD);
    }

    player.kill();
    std::filesystem::remove_all(pathOf(""));
    std::filesystem::create_directory(pathOf(""));
    start({.stage = STAGE, .food = FOOD});
    feedSome(player);
    const int food = gdm()->getFoodNormal();
    ASSERT_LT(food, FOOD);
    std::filesystem::resize_file(pathOf(GAME_FILE), HUGE_SIZE);
    player.leaveApp();
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr(pathOf("WQ_data_game.kept"))));
    EXPECT_EQ(savedGame("FoodNormal"), food);
}

// A save that the start takes in can always be written again, however compact it lies on the disk: one that the game
// would write in more bytes than any save holds is kept aside as too large, at the very byte, and one at the bound
// plays on and is saved. So is one of many short entries of another program's, which is far smaller on the disk than
// written.
TEST_F(SaveData, ASaveThatTheStartTakesInCanAlwaysBeWrittenAgain) {
    constexpr int LATE_STAGE = 9;
    constexpr int MANY_ENTRIES = 25'500;
    ValueMap main = defaultsOf(save::File::Main);
    main["CharaStageNow1"] = std::to_string(LATE_STAGE);
    // A player who knows the game, whom the title takes to the main screen.
    for (const char* flags : {"InitializePlay", "ShowAttention", "ShowSerifAttention"})
        main[flags] = "7";
    ValueMap game = defaultsOf(save::File::Game);
    game["FoodNormal"] = std::to_string(FOOD);
    game["Language"] = std::to_string(static_cast<int>(Language::English));
    const auto withMany = [](ValueMap entries) {
        for (int index = 0; index < MANY_ENTRIES; ++index)
            entries[format("k%05d", index)] = "10";
        return entries;
    };
    const struct {
        const char* what;
        ValueMap main;
        ValueMap game;
        /// Of the file that is too large, if one is.
        const char* kept;
    } cases[] = {
        {"a main file at the bound", paddedTo(main, save::File::Main, Files::MAX_SAVE_SIZE), game, nullptr},
        {"a game file at the bound", main, paddedTo(game, save::File::Game, Files::MAX_SAVE_SIZE), nullptr},
        {"a main file a byte beyond", paddedTo(main, save::File::Main, Files::MAX_SAVE_SIZE + 1), game, MAIN_FILE},
        {"a game file a byte beyond", main, paddedTo(game, save::File::Game, Files::MAX_SAVE_SIZE + 1), GAME_FILE},
        {"a main file of many entries", withMany(main), game, MAIN_FILE},
        {"a game file of many entries", main, withMany(game), GAME_FILE},
    };
    for (const auto& [what, mainEntries, gameEntries, kept] : cases) {
        SCOPED_TRACE(what);
        player.kill();
        std::filesystem::remove_all(pathOf(""));
        std::filesystem::create_directory(pathOf(""));
        const std::map<std::string, std::string> compact{{MAIN_FILE, compactly(mainEntries)},
                                                         {GAME_FILE, compactly(gameEntries)}};
        for (const auto& [name, bytes] : compact) {
            ASSERT_LT(bytes.size(), Files::MAX_SAVE_SIZE) << "it passes the bound only as the game writes it";
            writeFile(name, bytes);
        }
        restart();
        if (kept == nullptr) {
            // The start wrote both files back as the game writes them, and so does every later save.
            ASSERT_TRUE(isPlaying());
            feedSome(player);
            const int food = gdm()->getFoodNormal();
            player.leaveApp();
            EXPECT_THAT(takeErrors(), testing::IsEmpty());
            EXPECT_EQ(gdm()->getCharaStageNow(CharaType::A), LATE_STAGE);
            EXPECT_EQ(savedGame("FoodNormal"), food);
            for (const char* name : {MAIN_FILE, GAME_FILE})
                EXPECT_GT(readFile(name).size(), compact.at(name).size()) << name << " is not written";
            // What play wrote is taken in again, and plays on.
            restart();
            EXPECT_THAT(takeErrors(), testing::IsEmpty());
            EXPECT_EQ(gdm()->getCharaStageNow(CharaType::A), LATE_STAGE);
            EXPECT_EQ(gdm()->getFoodNormal(), food);
            continue;
        }
        EXPECT_THAT(takeErrors(), testing::Contains(HasSubstr(pathOf(kept) +
                                                              " cannot be read: it is larger than any "
                                                              "save. It is kept as " +
                                                              pathOf(kept) + ".kept")));
        EXPECT_EQ(readFile(kept + std::string(".kept")), compact.at(kept));
        // Without its main file the game begins anew; else her progress stays.
        EXPECT_EQ(gdm()->getCharaStageNow(CharaType::A), kept == MAIN_FILE ? 1 : LATE_STAGE);
        EXPECT_EQ(savedGame("FoodNormal"), 0);
    }
}

// It writes through the folder that it opened: moved, that goes on taking the saves; deleted, it takes none, and
// neither does a folder made in its place.
TEST_F(SaveData, AGameThatRunsSavesIntoItsFolderWhereverThatIsMovedAndIntoNoneOnceItIsDeleted) {
    namespace fs = std::filesystem;
    start({.food = FOOD});
    feedSome(player);
    const int food = gdm()->getFoodNormal();
    ASSERT_LT(food, FOOD);
    const std::string folder = pathOf("");
    const std::string moved = folder.substr(0, folder.size() - 1) + "-moved/";
    fs::rename(folder, moved);
    fs::create_directory(folder);
    player.leaveApp();
    EXPECT_TRUE(fs::is_empty(folder));
    EXPECT_EQ(parsePropertyList(readFile("../" + fs::path(moved).parent_path().filename().string() + "/" + GAME_FILE))
                  .value_or(ValueMap{})
                  .at("FoodNormal")
                  .asInt(),
              food);

    fs::remove_all(moved);
    player.returnToApp();
    player.leaveApp();
    EXPECT_THAT(takeErrors(), ElementsAre("cannot write " + pathOf(GAME_FILE) +
                                          ": its folder has been deleted since the game started"));
    player.returnToApp();
    goOut();
    EXPECT_THAT(takeErrors(), ElementsAre(AllOf(HasSubstr(pathOf(MAIN_FILE)), HasSubstr(KeyValueStore::FILE_NAME),
                                                testing::Not(HasSubstr(GAME_FILE)))));
    EXPECT_TRUE(fs::is_empty(folder));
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
