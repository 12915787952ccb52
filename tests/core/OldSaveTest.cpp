#include "config/Sounds.h"
#include "core/GameDM.h"
#include "core/OldSaveFiles.h"
#include "engine/io/PropertyList.h"
#include "platform/headless/FaultyFileSystem.h"
#include "story/StoryTest.h"

#include <functional>
#include <map>

using namespace engine;
using testing::AllOf;
using testing::Contains;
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
// A game in progress in the current files, well beyond the old save.
constexpr int PLAYED_STAGE = 6;
constexpr int PLAYED_FOOD = 4321;
constexpr int PLAYED_ITEMS = 37;
/// What the line says when a game in progress is kept before the old save is copied over it.
constexpr const char* KEPT = "copied over the game in progress, which is kept as";
constexpr const char* NOT_KEPT = "not copied over the game in progress";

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

    void writeGameInProgress() { writeProgress({.stage = PLAYED_STAGE, .food = PLAYED_FOOD, .items = PLAYED_ITEMS}); }
    static void expectTheGameInProgress() {
        EXPECT_EQ(gdm()->getCharaStageNow(CharaType::A), PLAYED_STAGE);
        EXPECT_EQ(gdm()->getFoodNormal(), PLAYED_FOOD);
        EXPECT_EQ(gdm()->getItemBonusStage(), PLAYED_ITEMS);
    }
    static void expectTheOldSave() {
        EXPECT_EQ(gdm()->getCharaStageNow(CharaType::A), OLD_STAGE);
        EXPECT_EQ(gdm()->getFoodNormal(), OLD_FOOD);
        EXPECT_EQ(gdm()->getItemBonusStage(), OLD_ITEMS);
    }
    void emptyFolder() {
        player.kill();
        std::filesystem::remove_all(pathOf(""));
        std::filesystem::create_directory(pathOf(""));
    }
    /// The names of the copies in the folder, with their bytes.
    std::map<std::string, std::string> keptFiles() const {
        std::map<std::string, std::string> kept;
        for (const auto& entry : std::filesystem::directory_iterator(pathOf("")))
            if (const std::string name = entry.path().filename(); name.find(".kept") != std::string::npos)
                kept[name] = readFile(name);
        return kept;
    }

    /// The game in progress, kept as one pair at the first number.
    static std::map<std::string, std::string> pairOf(const std::string& main, const std::string& game) {
        return {{MAIN_FILE + std::string(".kept"), main}, {GAME_FILE + std::string(".kept"), game}};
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
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr(KEPT)));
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
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr(KEPT), HasSubstr("cannot write " + pathOf(OLD_MAIN_FILE))));
    EXPECT_EQ(saved(OLD_MAIN_FILE, "DBVersion"), OLD_VERSION);
    EXPECT_EQ(gdm()->getItemBonusStage(), OLD_ITEMS);
    ASSERT_TRUE(isPlaying());

    // Later progress, and the disk still refuses the mark.
    gdm()->setItemBonusStage(LATER_ITEMS);
    gdm()->setCharaStageNow(CharaType::A, OLD_STAGE + 1);
    gdm()->saveDataAll();
    const std::map<std::string, std::string> kept = keptFiles();
    restart();
    // The current files hold the copy now: they are not kept again.
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("cannot write " + pathOf(OLD_MAIN_FILE))));
    EXPECT_EQ(keptFiles(), kept);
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
        EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr(KEPT)));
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
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr(KEPT)));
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

// An old file that cannot be read now, for a cause that passes, is no verdict on it: the start ends with one line that
// names it, before it has written, kept aside or begun anything, whatever the current files hold. The next start, once
// it can be read, copies the whole old save.
TEST_F(OldSave, AnOldFileThatCannotBeReadNowEndsTheStartUnwrittenAndIsCopiedWholeAtTheNext) {
    const std::error_code causes[] = {std::make_error_code(std::errc::io_error),
                                      std::make_error_code(std::errc::permission_denied)};
    const struct {
        const char* what;
        std::function<void()> write;
    } besides[] = {
        {"no current files", [] {}},
        {"a damaged main file", [this] { writeFile(MAIN_FILE, "<plist><dict>"); }},
        {"a game in progress", [this] { writeGameInProgress(); }},
    };
    for (const char* name : {OLD_MAIN_FILE, OLD_GAME_FILE}) {
        for (const auto& [what, write] : besides) {
            for (const std::error_code& cause : causes) {
                SCOPED_TRACE(testing::Message() << name << " beside " << what << ": " << cause.message());
                emptyFolder();
                write();
                writeOldSave();
                const std::map<std::string, std::string> before = listFolder();
                files_->failReading(name, cause);

                player.launch(createApplication({}));
                player.wait(4s);
                EXPECT_FALSE(player.isRunning());
                EXPECT_THAT(takeErrors(), ElementsAre(testing::StartsWith("cannot read " + pathOf(name) + ": " +
                                                                          cause.message() + ". The game stops")));
                EXPECT_EQ(listFolder(), before) << "the start changed the files";

                files_->stopFailingReads();
                restart();
                takeErrors();
                expectTheOldSave();
                EXPECT_EQ(saved(OLD_MAIN_FILE, "DBVersion"), CONVERTED);
            }
        }
    }
}

TEST_F(OldSave, AGameInProgressIsKeptAsItWasBeforeTheOldSaveIsCopiedOverItAndThatIsTold) {
    writeGameInProgress();
    writeOldSave();
    const std::string mainBytes = readFile(MAIN_FILE);
    const std::string gameBytes = readFile(GAME_FILE);

    restart();
    const std::string main = pathOf(MAIN_FILE);
    const std::string game = pathOf(GAME_FILE);
    EXPECT_THAT(takeErrors(), ElementsAre("The save files of the previous version in " + pathOf(OLD_MAIN_FILE) +
                                          " are copied over the game in progress, which is kept as " + main +
                                          ".kept and " + game + ".kept"));
    const std::map<std::string, std::string> kept{{MAIN_FILE + std::string(".kept"), mainBytes},
                                                  {GAME_FILE + std::string(".kept"), gameBytes}};
    EXPECT_EQ(keptFiles(), kept);
    expectTheOldSave();
    EXPECT_EQ(savedMain("CharaStageNow1"), OLD_STAGE);
    EXPECT_EQ(savedGame("FoodNormal"), OLD_FOOD);
    EXPECT_EQ(saved(OLD_MAIN_FILE, "DBVersion"), CONVERTED);
    EXPECT_TRUE(isPlaying());

    // The next start has nothing more to copy, nor to keep.
    restart();
    EXPECT_THAT(takeErrors(), IsEmpty());
    EXPECT_EQ(keptFiles(), kept);
    expectTheOldSave();
}

TEST_F(OldSave, AGameInProgressIsNeverKeptOverAnEarlierCopy) {
    writeGameInProgress();
    writeOldSave();
    writeFile(MAIN_FILE + std::string(".kept"), "an earlier main file");
    writeFile(GAME_FILE + std::string(".kept"), "an earlier game file");
    writeFile(GAME_FILE + std::string(".kept2"), "a later game file");
    std::map<std::string, std::string> kept = keptFiles();
    // One pair, at the first number that is free for both.
    kept[MAIN_FILE + std::string(".kept3")] = readFile(MAIN_FILE);
    kept[GAME_FILE + std::string(".kept3")] = readFile(GAME_FILE);

    restart();
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr(pathOf(MAIN_FILE) + ".kept3 and " + pathOf(GAME_FILE) + ".kept3")));
    EXPECT_EQ(keptFiles(), kept);
    expectTheOldSave();
}

TEST_F(OldSave, AGameInProgressThatCannotBeKeptPlaysOnAndTheOldSaveWaitsUnmarked) {
    struct Case {
        const char* fault;
        std::function<void(FaultyFileSystem&)> arm;
        /// What the line says of the copy that fails.
        std::string told;
    };
    const Case cases[] = {
        {"the main file's copy is refused",
         [](FaultyFileSystem& disk) { disk.refuse(MAIN_FILE + std::string(".kept")); },
         pathOf(MAIN_FILE) + " cannot be copied to " + pathOf(MAIN_FILE) + ".kept: Operation not permitted"},
        {"the game file's copy is refused",
         [](FaultyFileSystem& disk) { disk.refuse(GAME_FILE + std::string(".kept")); },
         pathOf(GAME_FILE) + " cannot be copied to " + pathOf(GAME_FILE) + ".kept: Operation not permitted"},
        {"the disk is full", [](FaultyFileSystem& disk) { disk.setFull(true); }, "No space left on device"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.fault);
        emptyFolder();
        writeGameInProgress();
        writeOldSave();
        const std::string mainBytes = readFile(MAIN_FILE);
        const std::string gameBytes = readFile(GAME_FILE);
        const std::string oldMainBytes = readFile(OLD_MAIN_FILE);
        each.arm(*files_);

        // Start after start, nothing is kept of a pair that cannot be kept whole.
        for (int start = 0; start < 3; ++start) {
            launchToTitle();
            // A full disk also refuses the save that follows, which is told apart.
            EXPECT_THAT(takeErrors(), Contains(AllOf(HasSubstr(pathOf(OLD_MAIN_FILE)), HasSubstr(NOT_KEPT),
                                                     HasSubstr(each.told), testing::Not(HasSubstr("kept as"))))
                                          .Times(1));
            EXPECT_EQ(readFile(OLD_MAIN_FILE), oldMainBytes);
            EXPECT_EQ(readFile(MAIN_FILE), mainBytes);
            EXPECT_EQ(readFile(GAME_FILE), gameBytes);
            EXPECT_THAT(keptFiles(), IsEmpty()) << "half a pair is kept";
        }
        tapTitle();
        ASSERT_TRUE(isPlaying());
        expectTheGameInProgress();
        takeErrors();

        // Once it can be kept, it is, and the old save is copied over it.
        files_->stopRefusing();
        files_->setFull(false);
        restart();
        EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr(KEPT)));
        EXPECT_EQ(keptFiles(), pairOf(mainBytes, gameBytes));
        expectTheOldSave();
        EXPECT_EQ(saved(OLD_MAIN_FILE, "DBVersion"), CONVERTED);
    }
}

// Whatever fails, or wherever the start that keeps it is killed, the game in progress is kept as one whole pair at one
// number once a start has gone through, and the old save is copied over it: never half a pair, nor a second one.
TEST_F(OldSave, AGameInProgressIsKeptAsOneWholePairWhateverFailsOrDies) {
    using Fault = FaultyFileSystem::Fault;
    const auto prepare = [this] {
        emptyFolder();
        writeGameInProgress();
        writeOldSave();
    };
    // The first change of the start: the journal and the two copies take a write, a sync and a rename each, and the
    // journal's removal one more; and then the first operation of the copy's save.
    constexpr int KEEPING = 3 * 3 + 1 + 1;
    prepare();
    const std::map<std::string, std::string> pair = pairOf(readFile(MAIN_FILE), readFile(GAME_FILE));
    for (const Fault fault : {Fault::Fail, Fault::Kill}) {
        for (int operation = 1; operation <= KEEPING; ++operation) {
            SCOPED_TRACE(testing::Message() << (fault == Fault::Kill ? "killed" : "failing") << " at " << operation);
            prepare();
            files_->arm(fault, operation);
            launchToTitle();
            player.kill();
            files_->arm(Fault::None, 0);
            if (fault == Fault::Fail) {
                EXPECT_THAT(keptFiles(), testing::AnyOf(IsEmpty(), pair)) << "half a pair is kept";
            }
            takeErrors();
            restart();
            takeErrors();
            EXPECT_EQ(keptFiles(), pair);
            expectTheOldSave();
            EXPECT_EQ(saved(OLD_MAIN_FILE, "DBVersion"), CONVERTED);
        }
    }
}

// A pair that a killed start kept, which cannot be read now for a passing cause, may be the very copy of the game in
// progress: no second pair is made beside it, and the old save waits, until a start can tell.
TEST_F(OldSave, AKeptPairThatCannotBeReadNowIsNotKeptAgain) {
    writeGameInProgress();
    writeOldSave();
    const std::map<std::string, std::string> pair = pairOf(readFile(MAIN_FILE), readFile(GAME_FILE));
    for (const auto& [name, bytes] : pair)
        writeFile(name, bytes);
    const std::string oldMainBytes = readFile(OLD_MAIN_FILE);
    files_->failReading(MAIN_FILE + std::string(".kept"), std::make_error_code(std::errc::too_many_files_open));
    launchToTitle();
    EXPECT_THAT(takeErrors(), Contains(AllOf(HasSubstr(NOT_KEPT), HasSubstr("Too many open files"))));
    EXPECT_EQ(keptFiles(), pair);
    EXPECT_EQ(readFile(OLD_MAIN_FILE), oldMainBytes);

    files_->stopFailingReads();
    restart();
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr(KEPT)));
    EXPECT_EQ(keptFiles(), pair);
    expectTheOldSave();
}

TEST_F(OldSave, IsCopiedWithoutAKeptCopyOverAStartThatWentNoFurtherThanTheTitle) {
    for (const bool title : {false, true}) {
        SCOPED_TRACE(title ? "after a start that went no further than the title" : "at the first start");
        emptyFolder();
        // Its files hold what a new game begins with, as those of a start that was killed before the copy.
        if (title)
            launchToTitle();
        writeOldSave();

        restart();
        EXPECT_THAT(takeErrors(), IsEmpty());
        EXPECT_THAT(keptFiles(), IsEmpty());
        expectTheOldSave();
        EXPECT_EQ(saved(OLD_MAIN_FILE, "DBVersion"), CONVERTED);
    }
}

}
