#include "core/Feeding.h"
#include "core/GameDM.h"
#include "core/OldSaveFiles.h"
#include "engine/io/KeyValueStore.h"
#include "engine/ports/Host.h"
#include "engine/scene/Sprite.h"
#include "framework/QXUtil.h"
#include "outing/FieldTest.h"
#include "platform/headless/FaultyFileSystem.h"
#include "platform/posix/PosixFileSystem.h"
#include "rewards/VrkRewardWindow.h"
#include "story/EndingLayer.h"
#include "story/StoryTest.h"

#include <functional>
#include <map>
#include <set>

using namespace engine;
using Fault = FaultyFileSystem::Fault;

namespace {

constexpr int FOOD = 30;
/// Of the current save files, before the game's last change of their format.
constexpr int OLDER_FORMAT = 3;
constexpr int EVOLVING_STAGE = 3;
constexpr int FIRST_BRANCH = STAGE_NORMAL_A + 1;
constexpr int MAX_PAGES = 20;
/// From the start of play with a full gauge: to the centre, and on to her new stage's story.
constexpr auto WALKING = 1.5s;
constexpr auto EVOLVING = 5s;
constexpr int EXPERIENCE = 7;
constexpr std::size_t BONUS_PICKUPS_TAKEN = 3;
constexpr auto BONUS_STAGE = 20s;
/// An hour and a half: one portion has grown back.
constexpr int REGROWTH_STARTED_AGO = 5400;
constexpr int GEMS = 2;
constexpr int GEMS_AFTER_VIDEO = GEMS + ITEM_NUM_MOVIE_RECOVERY;
/// Of a game in progress that is only started and saved.
constexpr int STAGE_IN_PLAY = 5;
/// More than the evolution's change takes.
constexpr int MAX_OPERATIONS = 40;
/// Past the moment when the title would show.
constexpr auto WAIT_FOR_TITLE = 4s;

int specialFoodGain() {
    return ParamLoader::getStageMainNumber(CharaType::A, StageMain::SpecialFoodExp, 1);
}

/// What may be on the disk: a file's bytes, or nothing.
using Contents = std::optional<std::string>;

}

enum class Moment { StartUp, Migration, Evolution, Ending, SpecialFood, BonusStage, Refill, Regrowth, Reward };
/// What becomes of the files while the moment plays: one operation fails or is the last before a kill, or one of the
/// files refuses every write, as an immutable one does.
enum class Trouble { Failing, Killed, Refusing };

/// Plays one moment of the game again and again, with a failure or a kill at each of its file operations in turn, or
/// with each of the files refusing to be written.
class FileFaults : public StoryTest, public testing::WithParamInterface<std::tuple<Moment, Trouble>> {
protected:
    struct Scenario {
        /// Writes the files and plays up to the moment. Its operations do not count.
        std::function<void()> prepare;
        std::function<void()> play;
        /// Right after the start that follows, with sound files: the disk holds the whole of each change, or none.
        std::function<void()> whole = [] {};
        /// Then, before play goes on: what the player takes up again.
        std::function<void()> resume = [] {};
        /// Then, once she has been fed.
        std::function<void()> expect;
    };

    FileFaults() {
        auto files = std::make_unique<FaultyFileSystem>();
        files_ = files.get();
        device.setFileSystem(std::move(files));
    }

    Scenario scenarioOf(Moment moment);

    /// Gives the count of operations that the moment took.
    int playOnce(const Scenario& scenario, Fault fault, int operation, const char* refused = nullptr) {
        player.kill();
        std::filesystem::remove_all(pathOf(""));
        std::filesystem::create_directory(pathOf(""));
        scenario.prepare();
        const std::map<std::string, Contents> before = saveFiles();
        files_->arm(fault, operation);
        if (refused != nullptr)
            files_->refuse(refused);
        scenario.play();
        const int count = files_->getOperationCount();
        player.kill();
        // A failure is logged, which is all that the player could be told. After a kill, the writes that still come
        // fail too, and may be logged or not; and a file that refuses to be written may not be written in the moment.
        const std::vector<std::string> errors = takeErrors();
        if (fault != Fault::Kill && refused == nullptr) {
            EXPECT_EQ(errors.empty(), fault == Fault::None) << testing::PrintToString(errors);
        }
        expectEachFileWhole(before);

        files_->arm(Fault::None, 0);
        files_->stopRefusing();
        restart();
        scenario.whole();
        scenario.resume();
        playOn();
        scenario.expect();
        EXPECT_THAT(takeErrors(), testing::IsEmpty());
        return count;
    }

    std::map<std::string, Contents> saveFiles() const {
        std::map<std::string, Contents> found;
        for (const char* name : {MAIN_FILE, GAME_FILE, KeyValueStore::FILE_NAME, OLD_MAIN_FILE, OLD_GAME_FILE})
            found[name] = std::filesystem::exists(pathOf(name)) ? Contents(readFile(name)) : std::nullopt;
        return found;
    }

    /// Each file is as it was, or as one of the writes left it.
    void expectEachFileWhole(const std::map<std::string, Contents>& before) const {
        std::map<std::string, std::set<Contents>> allowed;
        for (const auto& [name, contents] : before)
            allowed[name].insert(contents);
        for (const auto& [path, bytes] : files_->getPlacedFiles())
            allowed[std::filesystem::path(path).filename()].insert(bytes);
        for (const auto& [name, contents] : saveFiles())
            EXPECT_TRUE(allowed[name].contains(contents)) << name << " is torn";
    }

    /// The main screen answers, and the bowl feeds her.
    void playOn() {
        ASSERT_TRUE(isPlaying()) << testing::PrintToString(screen::texts());
        for (const std::string& name : files())
            EXPECT_EQ(name.find(".kept"), std::string::npos) << name << " was taken for a damaged file";
        feedSome(player);
    }

    /// Turns the pages of the story that shows, and stays on the last.
    void readStory() {
        for (int page = 0; page < MAX_PAGES && offers(Text::Next); ++page)
            tapAndSettle(Text::Next);
    }
    /// A gauge that is full on the disk takes her on to her next stage at the start: the player reads its story.
    void followEvolution() {
        player.wait(EVOLVING);
        readStory();
        if (offers(CLOSE))
            tapAndSettle(CLOSE);
    }

    std::vector<std::string> files() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(pathOf("")))
            names.push_back(entry.path().filename());
        return names;
    }

    FaultyFileSystem* files_;
};

FileFaults::Scenario FileFaults::scenarioOf(Moment moment) {
    switch (moment) {
    case Moment::StartUp:
        return {
            .prepare =
                [this] {
                    writeProgress({.stage = 5, .food = FOOD, .endings = {3}, .main = {{"DBVersion", OLDER_FORMAT}}});
                },
            .play = [this] { restart(); },
            .expect =
                [] {
                    EXPECT_EQ(gdm()->getCharaStageNow(CharaType::A), 5);
                    EXPECT_TRUE(gdm()->isCharaComplete(CharaType::A, 2));
                    EXPECT_EQ(gdm()->getDBVersion(), save::VERSION);
                },
        };
    case Moment::Migration:
        return {
            .prepare =
                [this] {
                    writeEntries(OLD_MAIN_FILE, {{"DBVersion", OLD_VERSION},
                                                 {"InitializePlay01", 1},
                                                 {"CharaStageNow01", OLD_STAGE},
                                                 {"CharaComplete01", ValueVector{"1", "0", "0"}},
                                                 {"RevolutionCount", OLD_EVOLUTIONS}});
                    writeEntries(OLD_GAME_FILE, {{"FoodNormal", FOOD}, {"ItemBonusStage", OLD_ITEMS}});
                },
            .play = [this] { restart(); },
            .expect =
                [this] {
                    EXPECT_EQ(gdm()->getCharaStageNow(CharaType::A), OLD_STAGE);
                    EXPECT_TRUE(gdm()->isCharaComplete(CharaType::A, 0));
                    EXPECT_EQ(gdm()->getEvolutionCount(), OLD_EVOLUTIONS);
                    EXPECT_EQ(gdm()->getItemBonusStage(), OLD_ITEMS);
                    EXPECT_EQ(saved(OLD_MAIN_FILE, "DBVersion"), CONVERTED);
                },
        };
    case Moment::Evolution:
        return {
            .prepare =
                [this] { start({.stage = EVOLVING_STAGE, .food = FOOD, .experience = nearlyFull(EVOLVING_STAGE)}); },
            .play =
                [this] {
                    outgrowStage();
                    readStory();
                },
            .whole =
                [this] {
                    const bool eaten = savedGame("FoodSpecial1") < MAX_FOOD_SPECIAL;
                    const int stage = savedMain("CharaStageNow1");
                    if (stage == EVOLVING_STAGE + 1) {
                        EXPECT_TRUE(eaten);
                        EXPECT_EQ(savedGame("Experience1"), 0) << "her new stage begins with the old one's gauge";
                        EXPECT_EQ(savedGame("ExistFoodNormal"), MAX_PICKUPS);
                        return;
                    }
                    EXPECT_EQ(stage, EVOLVING_STAGE);
                    EXPECT_EQ(savedGame("Experience1"), eaten ? maxExp(EVOLVING_STAGE) : nearlyFull(EVOLVING_STAGE));
                },
            // A gauge that is full on the disk takes her on to her next stage at the start.
            .resume = [this] { followEvolution(); },
            .expect =
                [] {
                    // She outgrew her stage if, and only if, the meal that filled the gauge was spent.
                    const bool fed = gdm()->getFoodSpecial(CharaType::A) < MAX_FOOD_SPECIAL;
                    EXPECT_EQ(gdm()->getCharaStageNow(CharaType::A), fed ? EVOLVING_STAGE + 1 : EVOLVING_STAGE);
                },
        };
    case Moment::Ending:
        return {
            .prepare =
                [this] {
                    start(
                        {.stage = FIRST_BRANCH, .food = FOOD, .experience = nearlyFull(FIRST_BRANCH), .endings = {2}});
                },
            .play =
                [this] {
                    outgrowStage();
                    watchEnding(1);
                },
            .whole =
                [this] {
                    const bool eaten = savedGame("FoodSpecial1") < MAX_FOOD_SPECIAL;
                    if (GameDM::checkBitFlag(savedMain("CharaComplete"), 0)) {
                        EXPECT_TRUE(eaten);
                        EXPECT_EQ(savedMain("CharaStageNow1"), 1);
                        EXPECT_EQ(savedGame("Experience1"), 0) << "she begins anew with the branch's full gauge";
                        EXPECT_TRUE(GameDM::checkBitFlag(savedGame("ShowNewOnMemory1"), 0));
                        return;
                    }
                    EXPECT_EQ(savedMain("CharaStageNow1"), FIRST_BRANCH);
                    EXPECT_FALSE(GameDM::checkBitFlag(savedGame("ShowNewOnMemory1"), 0));
                    EXPECT_EQ(savedGame("Experience1"), eaten ? maxExp(FIRST_BRANCH) : nearlyFull(FIRST_BRANCH));
                },
            // Unless it was stored, a gauge that is full on the disk leads to the ending again.
            .resume =
                [this] {
                    player.wait(WALKING);
                    settle();
                    if (screen::find<EndingLayer>() != nullptr) {
                        watchEnding(1);
                        const bool first = gdm()->countClearedEndings(CharaType::A) == 1;
                        tapAndSettle(first ? Text::RaiseSecond : Text::RaiseThird);
                    }
                    followEvolution();
                },
            .expect =
                [] {
                    EXPECT_TRUE(gdm()->isCharaComplete(CharaType::A, 1));
                    const int stage = gdm()->getCharaStageNow(CharaType::A);
                    if (!gdm()->isCharaComplete(CharaType::A, 0)) {
                        EXPECT_EQ(stage, FIRST_BRANCH);
                        EXPECT_EQ(gdm()->getFoodSpecial(CharaType::A), MAX_FOOD_SPECIAL) << "the ending is lost";
                        return;
                    }
                    EXPECT_EQ(stage, 1);
                },
        };
    // What is spent and what it buys are on the disk together, or neither is. The files are read as the start wrote
    // them, before the feeding.
    case Moment::SpecialFood:
        return {
            .prepare = [this] { start({.food = FOOD, .experience = EXPERIENCE}); },
            .play =
                [this] {
                    tap(SPECIAL_FOOD);
                    player.wait(EATING_SPECIAL_FOOD);
                },
            .expect =
                [this] {
                    const bool eaten = savedGame("FoodSpecial1") < MAX_FOOD_SPECIAL;
                    EXPECT_EQ(savedGame("FoodSpecial1"), eaten ? MAX_FOOD_SPECIAL - 1 : MAX_FOOD_SPECIAL);
                    EXPECT_EQ(savedGame("Experience1"), eaten ? EXPERIENCE + specialFoodGain() : EXPERIENCE);
                },
        };
    case Moment::BonusStage:
        return {
            .prepare = [this] { start({.food = FOOD, .items = ITEM_NUM_PLAY_BONUSSTAGE}); },
            .play =
                [this] {
                    tapAndSettle(ITEMS);
                    tapAndSettle(Text::PlayBonus);
                    player.wait(BONUS_CUT_IN);
                    takePickups(player, BONUS_PICKUPS_TAKEN);
                    player.wait(BONUS_STAGE);
                },
            .expect =
                [this] {
                    const bool played = savedGame("ItemBonusStage") == 0;
                    EXPECT_EQ(savedGame("ItemBonusStage"), played ? 0 : ITEM_NUM_PLAY_BONUSSTAGE);
                    EXPECT_EQ(savedGame("FoodNormal"), played ? FOOD + static_cast<int>(BONUS_PICKUPS_TAKEN) : FOOD);
                },
        };
    case Moment::Refill:
        return {
            .prepare =
                [this] {
                    start({.food = FOOD, .specialFood = 0, .items = ITEM_NUM_RECOVERY_EXP_L});
                    tapAndSettle(SPECIAL_FOOD);
                },
            .play = [this] { tapAndSettle(Text::RefillWithItems); },
            .expect =
                [this] {
                    const bool refilled = savedGame("ItemBonusStage") == 0;
                    EXPECT_EQ(savedGame("ItemBonusStage"), refilled ? 0 : ITEM_NUM_RECOVERY_EXP_L);
                    EXPECT_EQ(savedGame("FoodSpecial1"), refilled ? MAX_FOOD_SPECIAL : 0);
                },
        };
    // The regrowth uses up the hours that gave the portions only once they are on the disk.
    case Moment::Regrowth:
        return {
            .prepare =
                [this] {
                    writeProgress({.food = FOOD,
                                   .specialFood = 0,
                                   .keyValues = {{"TimeNo6", QXUtil::toSecondPattern(device.getWallClock() -
                                                                                     REGROWTH_STARTED_AGO)}}});
                },
            .play = [this] { restart(); },
            // Given once: the portion and the hours that it used up are stored in one change, or neither is.
            .expect = [] { EXPECT_EQ(gdm()->getFoodSpecial(CharaType::A), 1); },
        };
    // A watched video's reward, once confirmed and saved, is on the disk, or else it is offered again: the grant and
    // the end of its offer are stored in one change.
    case Moment::Reward:
        return {
            .prepare =
                [this] {
                    start({.food = FOOD, .items = GEMS});
                    deliverHostCallback("VrkCallC", {ITEM_VIDEO_WATCHED});
                    player.nextFrame();
                },
            .play =
                [this] {
                    tapAndSettle(CONFIRM);
                    closeNotice();
                    player.leaveApp();
                },
            .whole =
                [this] {
                    const bool granted = savedGame("ItemBonusStage") == GEMS_AFTER_VIDEO;
                    EXPECT_EQ(savedGame("ItemBonusStage"), granted ? GEMS_AFTER_VIDEO : GEMS);
                    EXPECT_EQ(saved(KeyValueStore::FILE_NAME, "PendingReward"), granted ? 0 : ITEM_VIDEO_WATCHED);
                },
            .resume =
                [this] {
                    const bool granted = savedGame("ItemBonusStage") >= GEMS_AFTER_VIDEO;
                    const bool offered = screen::find<VrkRewardWindow>() != nullptr;
                    EXPECT_TRUE(granted || offered) << "the reward is lost";
                    if (offered) {
                        tapAndSettle(CONFIRM);
                        closeNotice();
                    }
                },
            .expect = [] { EXPECT_EQ(gdm()->getItemBonusStage(), GEMS_AFTER_VIDEO) << "it is paid twice"; },
        };
    }
    return {};
}

TEST_P(FileFaults, EachChangeIsAllThereOrNotAtAllAndTheNextStartPlaysOn) {
    const auto [moment, trouble] = GetParam();
    const Scenario scenario = scenarioOf(moment);
    if (trouble == Trouble::Refusing) {
        for (const char* name : {MAIN_FILE, GAME_FILE, KeyValueStore::FILE_NAME}) {
            SCOPED_TRACE(testing::Message() << name << " refuses every write");
            playOnce(scenario, Fault::None, 0, name);
        }
        return;
    }
    const Fault fault = trouble == Trouble::Killed ? Fault::Kill : Fault::Fail;
    const int operations = playOnce(scenario, Fault::None, 0);
    EXPECT_GT(operations, 0);
    for (int operation = 1; operation <= operations && !HasFatalFailure(); ++operation) {
        SCOPED_TRACE(testing::Message() << "operation " << operation << " of " << operations);
        playOnce(scenario, fault, operation);
    }
}

std::string nameOf(const testing::TestParamInfo<FileFaults::ParamType>& info) {
    static constexpr const char* MOMENTS[] = {"StartUp",    "Migration", "Evolution", "Ending", "SpecialFood",
                                              "BonusStage", "Refill",    "Regrowth",  "Reward"};
    static constexpr const char* TROUBLES[] = {"Failing", "Killed", "Refusing"};
    const auto [moment, trouble] = info.param;
    return std::string(MOMENTS[static_cast<int>(moment)]) + TROUBLES[static_cast<int>(trouble)];
}

class DiskFaults : public StoryTest {
protected:
    using Fault = FaultyFileSystem::Fault;

    DiskFaults() {
        auto disk = std::make_unique<FaultyFileSystem>();
        disk_ = disk.get();
        device.setFileSystem(std::move(disk));
    }

    void putFolder(const std::map<std::string, std::string>& files) const {
        std::filesystem::remove_all(pathOf(""));
        std::filesystem::create_directory(pathOf(""));
        for (const auto& [name, bytes] : files)
            writeFile(name, bytes);
    }

    /// Plays her evolution from a full gauge, killed at each operation in turn until one leaves her new stage in the
    /// main file alone, with the journal that is to finish the change. Says whether one does.
    bool killTheEvolutionHalfWay() {
        const auto torn = [this] {
            return savedMain("CharaStageNow1") == EVOLVING_STAGE + 1 && savedGame("Experience1") != 0;
        };
        for (int operation = 1; operation <= MAX_OPERATIONS; ++operation) {
            player.kill();
            std::filesystem::remove_all(pathOf(""));
            std::filesystem::create_directory(pathOf(""));
            start({.stage = EVOLVING_STAGE, .food = FOOD, .experience = nearlyFull(EVOLVING_STAGE)});
            disk_->arm(Fault::Kill, operation);
            outgrowStage();
            player.kill();
            disk_->arm(Fault::None, 0);
            takeErrors();
            if (torn() && std::filesystem::exists(pathOf(Files::JOURNAL_NAME)))
                return true;
        }
        return false;
    }
    /// After a start that finished the change: she is in her new stage, with its gauge empty.
    void expectTheWholeEvolution() {
        EXPECT_EQ(gdm()->getCharaStageNow(CharaType::A), EVOLVING_STAGE + 1);
        EXPECT_EQ(gdm()->getExp(CharaType::A), 0) << "her new stage begins with the old one's gauge";
    }

    FaultyFileSystem* disk_;
};

// Each file that cannot be written is told once with its cause, until it is written or fails for another cause.
TEST_F(DiskFaults, OnAFullDiskEachFileThatFailsIsToldOnceWithItsCauseAndNothingIsLost) {
    using testing::AllOf;
    using testing::HasSubstr;
    using testing::Not;
    const std::string full = ": No space left on device";
    start({.food = FOOD});
    disk_->setFull(true);
    player.leaveApp();
    player.returnToApp();
    EXPECT_THAT(takeErrors(), testing::ElementsAre("cannot write " + pathOf(GAME_FILE) + full));
    // The outing saves both files, and the key-value store as its screen is built. The game file is not told again.
    goOut();
    EXPECT_THAT(takeErrors(),
                testing::ElementsAre(AllOf(testing::StartsWith("cannot write "), HasSubstr(pathOf(MAIN_FILE)),
                                           HasSubstr(pathOf(KeyValueStore::FILE_NAME)), Not(HasSubstr(GAME_FILE)),
                                           testing::EndsWith(full))));
    tapAndSettle(Text::Home);
    player.leaveApp();
    player.returnToApp();
    EXPECT_THAT(takeErrors(), testing::IsEmpty());

    feedSome(player);
    const int food = gdm()->getFoodNormal();
    disk_->setFull(false);
    player.leaveApp();
    EXPECT_THAT(takeErrors(), testing::IsEmpty());
    EXPECT_EQ(savedGame("FoodNormal"), food);

    // Written since, it is told again; and so is another cause.
    player.returnToApp();
    disk_->setFull(true);
    player.leaveApp();
    player.returnToApp();
    disk_->setFull(false);
    disk_->refuse(GAME_FILE);
    player.leaveApp();
    EXPECT_THAT(takeErrors(), testing::ElementsAre("cannot write " + pathOf(GAME_FILE) + full,
                                                   "cannot write " + pathOf(GAME_FILE) + ": Operation not permitted"));
}

// A grant that the disk refused stays pending until a later save writes it: it is neither lost nor paid twice.
TEST_F(DiskFaults, AConfirmedRewardThatTheDiskRefusedIsOfferedAgainUntilItIsWritten) {
    start({.food = FOOD, .items = GEMS});
    const auto confirmOnAFullDisk = [this] {
        disk_->setFull(true);
        tapAndSettle(CONFIRM);
        closeNotice();
        EXPECT_THAT(takeErrors(), testing::Not(testing::IsEmpty()));
        disk_->setFull(false);
    };
    const auto offered = [] { return screen::find<VrkRewardWindow>() != nullptr; };
    deliverHostCallback("VrkCallC", {ITEM_VIDEO_WATCHED});
    player.nextFrame();
    confirmOnAFullDisk();
    restart();
    ASSERT_TRUE(offered()) << "the reward is lost";
    EXPECT_EQ(gdm()->getItemBonusStage(), GEMS);

    confirmOnAFullDisk();
    EXPECT_EQ(savedGameAfterLeaving("ItemBonusStage"), GEMS_AFTER_VIDEO);
    restart();
    EXPECT_FALSE(offered()) << "the reward is paid twice";
    EXPECT_EQ(gdm()->getItemBonusStage(), GEMS_AFTER_VIDEO);
}

// Killed right after her new stage reached the main file, the game starts on a full disk, which can neither finish
// that change nor undo it: she plays on from the whole of it, and the first save once the disk has room writes it so.
TEST_F(DiskFaults, AChangeThatTheStartCanNeitherFinishNorUndoIsPlayedWholeUntilItIsWritten) {
    ASSERT_TRUE(killTheEvolutionHalfWay()) << "no kill leaves her new stage in the main file alone";

    disk_->setFull(true);
    restart();
    EXPECT_THAT(takeErrors(), testing::Contains(testing::HasSubstr("neither finished nor undone yet")));
    expectTheWholeEvolution();
    takeErrors();

    disk_->setFull(false);
    player.leaveApp();
    EXPECT_THAT(takeErrors(), testing::IsEmpty());
    EXPECT_EQ(savedMain("CharaStageNow1"), EVOLVING_STAGE + 1);
    EXPECT_EQ(savedGame("Experience1"), 0);
    EXPECT_FALSE(std::filesystem::exists(pathOf(Files::JOURNAL_NAME)));
    restart();
    expectTheWholeEvolution();
    EXPECT_THAT(takeErrors(), testing::IsEmpty());
}

// Killed half way through her evolution's change, the game starts where one read fails for a passing cause, whichever
// file and whichever of its reads that is. Either the start stops there, in one line, having written nothing, or the
// read is one of a later write's, which fails as any write can: the change is never thrown away, and the next start
// plays on from the whole of it.
TEST_F(DiskFaults, AReadThatFailsOnceAfterAKillStopsTheStartUnwrittenOrFailsAWriteAndTheChangeStaysWhole) {
    constexpr int READS = 3;
    ASSERT_TRUE(killTheEvolutionHalfWay()) << "no kill leaves her new stage in the main file alone";
    const std::map<std::string, std::string> left = listFolder();
    const std::error_code causes[] = {std::make_error_code(std::errc::io_error),
                                      std::make_error_code(std::errc::too_many_files_open)};
    std::set<bool> stopped;
    int tries = 0;
    for (const char* name : {MAIN_FILE, GAME_FILE, KeyValueStore::FILE_NAME, Files::JOURNAL_NAME}) {
        for (int read = 1; read <= READS; ++read) {
            // Each cause in turn: they differ only in what the line says.
            const std::error_code& cause = causes[tries++ % 2];
            SCOPED_TRACE(testing::Message() << name << ", read " << read << ": " << cause.message());
            player.kill();
            putFolder(left);
            disk_->failOneRead(name, cause, read);
            player.launch(createApplication({}));
            player.wait(WAIT_FOR_TITLE);
            const std::vector<std::string> errors = takeErrors();
            disk_->stopFailingReads();
            stopped.insert(!player.isRunning());
            if (!player.isRunning()) {
                EXPECT_THAT(errors, testing::ElementsAre(testing::StartsWith("cannot read " + pathOf(name) + ": " +
                                                                             cause.message() + ". The game stops")));
                EXPECT_TRUE(listFolder() == left) << "the start changed the files";
            } else {
                for (const std::string& error : errors)
                    EXPECT_THAT(error, testing::StartsWith("cannot write ")) << "only a write failed";
            }
            restart();
            expectTheWholeEvolution();
            EXPECT_THAT(takeErrors(), testing::IsEmpty());
        }
    }
    EXPECT_THAT(stopped, testing::ElementsAre(false, true)) << "some starts stop, and some fail a write";
}

// A file that cannot be read now, for a cause that passes, is no damaged file: the start ends with one line that names
// it and its cause, and changes nothing on the disk. The next start, once the cause has gone, plays on.
TEST_F(DiskFaults, AFileThatCannotBeReadNowEndsTheStartAndChangesNothing) {
    const std::error_code causes[] = {std::make_error_code(std::errc::io_error),
                                      std::make_error_code(std::errc::too_many_files_open)};
    // Killed at that operation of the outing's save, the game leaves a journal, which the next start is to finish.
    const auto leaveJournal = [this](int operation) {
        player.kill();
        std::filesystem::remove_all(pathOf(""));
        std::filesystem::create_directory(pathOf(""));
        start({.stage = STAGE_IN_PLAY, .food = FOOD});
        disk_->arm(Fault::Kill, operation);
        goOut();
        player.kill();
        disk_->arm(Fault::None, 0);
        takeErrors();
        return std::filesystem::exists(pathOf(Files::JOURNAL_NAME));
    };
    int operation = 1;
    while (operation < MAX_OPERATIONS && !leaveJournal(operation))
        ++operation;
    for (const char* name : {MAIN_FILE, GAME_FILE, KeyValueStore::FILE_NAME, Files::JOURNAL_NAME}) {
        for (const std::error_code& cause : causes) {
            SCOPED_TRACE(testing::Message() << name << ": " << cause.message());
            ASSERT_TRUE(leaveJournal(operation));
            const std::map<std::string, std::string> before = listFolder();
            disk_->failReading(name, cause);
            player.launch(createApplication({}));
            player.wait(WAIT_FOR_TITLE);
            EXPECT_FALSE(player.isRunning());
            EXPECT_THAT(takeErrors(), testing::ElementsAre(testing::StartsWith("cannot read " + pathOf(name) + ": " +
                                                                               cause.message() + ". The game stops")));
            EXPECT_TRUE(listFolder() == before) << "the start changed the files";
            disk_->stopFailingReads();
            restart();
            ASSERT_TRUE(isPlaying());
            EXPECT_EQ(gdm()->getCharaStageNow(CharaType::A), STAGE_IN_PLAY);
            EXPECT_EQ(gdm()->getFoodNormal(), FOOD);
            EXPECT_THAT(takeErrors(), testing::IsEmpty());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Moments, FileFaults,
                         testing::Combine(testing::Values(Moment::StartUp, Moment::Migration, Moment::Evolution,
                                                          Moment::Ending, Moment::SpecialFood, Moment::BonusStage,
                                                          Moment::Refill, Moment::Regrowth, Moment::Reward),
                                          testing::Values(Trouble::Failing, Trouble::Killed, Trouble::Refusing)),
                         nameOf);
