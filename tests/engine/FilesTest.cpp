#include "engine/io/Files.h"
#include "engine/io/Journal.h"
#include "engine/io/KeyValueStore.h"
#include "engine/io/PropertyList.h"
#include "platform/headless/FaultyFileSystem.h"
#include "platform/posix/PosixFileSystem.h"
#include "support/DeviceTest.h"
#include "support/JournalText.h"
#include "support/NewFileNames.h"
#include "support/StuckFile.h"

#include <sys/stat.h>

#include <map>
#include <set>

using namespace engine;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

std::string plistOf(const std::string& entries) {
    return "<plist version=\"1.0\"><dict>" + entries + "</dict></plist>";
}

TEST(PropertyLists, EveryKindOfValueSurvivesAWriteAndARead) {
    const ValueMap entries{
        {"text", "<&> 宝石 🌱"},
        {"blank", " "},
        {"empty", ""},
        {"numbers", ValueVector{-7, 0.1, true, false}},
        {"nested", ValueMap{{"when", Value::Verbatim{"date", "2025-01-01T00:00:00Z"}}}},
        {"huge", Value::Verbatim{"integer", "99999999999999999999999"}},
    };
    EXPECT_EQ(parsePropertyList(toPropertyList(entries)), entries);
    EXPECT_EQ(entries.at("huge").asInt(), std::numeric_limits<int>::max());
}

TEST(PropertyLists, WhatIsNotOneIsRefused) {
    std::string deep = "<key>a</key>";
    for (const char* tag : {"<array>", "</array>"})
        for (int level = 0; level < 100'000; ++level)
            deep += tag;
    const std::string whole = plistOf("<key>a</key><string>1</string>");
    for (const std::string& xml : {std::string(), whole.substr(0, whole.size() - 10), plistOf("<key>a</key>"),
                                   plistOf("<string>a</string><string>1</string>"), plistOf("<key>a</key><b/>"),
                                   std::string("<plist><array/></plist>"), plistOf(deep)})
        EXPECT_EQ(parsePropertyList(xml), std::nullopt) << xml.substr(0, 80);
}

using Storage = EngineTest;

TEST_F(Storage, IntegersOutliveTheRun) {
    keyValueStore().setInteger("TimeNo1", -5);
    const KeyValueStore nextRun(files());
    EXPECT_EQ(nextRun.getInteger("TimeNo1"), -5);
    EXPECT_EQ(nextRun.getInteger("absent"), 0);
}

// Once written, a staged value is stored like any other: no later save of the game file carries the store again.
TEST_F(Storage, AStagedValueThatIsWrittenIsNoLongerStaged) {
    KeyValueStore& store = keyValueStore();
    store.stageInteger("a", 1);
    const std::optional<Files::Replacement> write = store.takeStagedWrite();
    ASSERT_TRUE(write && files().write(write->path, write->bytes));
    store.endStagedWrite(true);
    EXPECT_FALSE(store.hasStagedValues());
    EXPECT_FALSE(store.takeStagedWrite());
    EXPECT_EQ(KeyValueStore(files()).getInteger("a"), 1);
}

TEST_F(Storage, ADamagedStoreIsKeptAndNeverOverAnEarlierOne) {
    const std::string name = KeyValueStore::FILE_NAME;
    for (const char* damage : {"first", "second"}) {
        writeFile(name, damage);
        EXPECT_TRUE(KeyValueStore(files()).setInteger("a", 1));
        EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr(name)));
    }
    EXPECT_EQ(readFile(name + ".kept"), "first");
    EXPECT_EQ(readFile(name + ".kept2"), "second");
}

using Devices = DeviceTest;

/// The files of a folder that a process holds, which can be made to fail or die at one of their operations.
class HeldFiles : public DeviceTest {
protected:
    using Fault = FaultyFileSystem::Fault;
    using Disk = std::map<std::string, std::optional<std::string>>;

    /// Of the names of its new files.
    static constexpr std::uint32_t SEED = 7;
    // Counted from the start of a write of two files: the journal, the first file and the second take three operations
    // each, a write, a sync and a rename. When the second refuses its rename, the removal of its new file is the tenth,
    // and putting the first back takes three more.
    /// The first operation after the journal is in place.
    static constexpr int AFTER_THE_JOURNAL = 4;
    /// The sync of the first file's old bytes, put back after the second refused its rename.
    static constexpr int UNDOING_THE_FIRST = 12;

    HeldFiles() {
        auto files = std::make_unique<FaultyFileSystem>(SEED);
        disk_ = files.get();
        device.setFileSystem(std::move(files));
        startProcess();
    }

    /// As a process that starts does: it holds the folder, and finishes or undoes what a killed one left half done.
    Files& startProcess(std::vector<std::string> together = {"a", "b", "c", "save", "store", "other",
                                                             KeyValueStore::FILE_NAME}) {
        files_.reset();
        device.holdWritableFolder();
        return files_.emplace(device, std::move(together));
    }

    void put(const Disk& disk) const {
        for (const auto& [name, bytes] : disk)
            if (bytes)
                writeFile(name, *bytes);
            else
                std::filesystem::remove(pathOf(name));
    }
    Disk look(const Disk& names) const {
        Disk disk;
        for (const auto& [name, bytes] : names)
            disk[name] = std::filesystem::exists(pathOf(name)) ? std::optional(readFile(name)) : std::nullopt;
        return disk;
    }
    std::vector<Files::Replacement> replacementsOf(const Disk& disk) const {
        std::vector<Files::Replacement> replacements;
        for (const auto& [name, bytes] : disk)
            replacements.push_back({pathOf(name), bytes.value()});
        return replacements;
    }

    FaultyFileSystem* disk_;
    std::optional<Files> files_;
};

TEST_F(HeldFiles, AFailedWriteSaysWhyAndLeavesTheOldFileWhole) {
    ASSERT_TRUE(files_->write(pathOf("save"), "old"));
    disk_->setFull(true);
    EXPECT_FALSE(files_->write(pathOf("save"), "new"));
    EXPECT_EQ(readFile("save"), "old");
    files_->reportFailedWrites();
    EXPECT_THAT(takeErrors(), ElementsAre("cannot write " + pathOf("save") + ": No space left on device"));
    disk_->setFull(false);
    EXPECT_TRUE(files_->write(pathOf("save"), "new"));
    EXPECT_EQ(readFile("save"), "new");
}

// Wherever a run of several files is killed or fails, and whatever it leaves, the next start has all of them new, or
// all of them as they were.
TEST_F(HeldFiles, FilesWrittenTogetherAreAllNewOrAllOldAfterAKillOrAFailureAtAnyStep) {
    const Disk before{{"a", "old a"}, {"b", "old b"}, {"c", std::nullopt}};
    const Disk after{{"a", "new a"}, {"b", "new b"}, {"c", "new c"}};
    put(before);
    ASSERT_TRUE(files_->writeTogether(replacementsOf(after)));
    const int operations = disk_->getOperationCount();
    EXPECT_EQ(look(after), after);

    for (const Fault fault : {Fault::Fail, Fault::Kill}) {
        std::set<bool> outcomes;
        for (int operation = 1; operation <= operations; ++operation) {
            SCOPED_TRACE(testing::Message() << (fault == Fault::Kill ? "killed" : "failing") << " at " << operation);
            put(before);
            disk_->arm(fault, operation);
            const bool written = files_->writeTogether(replacementsOf(after));
            if (fault == Fault::Fail) {
                EXPECT_EQ(look(before), written ? after : before) << "undone at once";
            }
            files_->reportFailedWrites();
            takeErrors();
            disk_->arm(Fault::None, 0);
            startProcess();
            const Disk found = look(before);
            EXPECT_TRUE(found == before || found == after) << testing::PrintToString(found);
            outcomes.insert(found == after);
            for (const auto& entry : std::filesystem::directory_iterator(pathOf("")))
                EXPECT_TRUE(before.contains(entry.path().filename())) << entry.path() << " is left behind";
            put({{"c", std::nullopt}});
        }
        EXPECT_THAT(outcomes, testing::ElementsAre(false, true));
    }
}

// It stays when it cannot be removed, and then every later write goes through it, so that it never takes a file back.
TEST_F(HeldFiles, AJournalLeftBehindNeverTakesAFileBackToAnEarlierSave) {
    put({{"a", "0"}, {"b", "0"}});
    ASSERT_TRUE(files_->writeTogether(replacementsOf({{"a", "1"}, {"b", "1"}})));
    const int removal = disk_->getOperationCount();
    disk_->arm(Fault::Fail, removal);
    ASSERT_TRUE(files_->writeTogether(replacementsOf({{"a", "2"}, {"b", "2"}})));
    EXPECT_TRUE(std::filesystem::exists(pathOf(Files::JOURNAL_NAME)));
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("cannot remove " + pathOf(Files::JOURNAL_NAME))));
    disk_->arm(Fault::None, 0);
    ASSERT_TRUE(files_->write(pathOf("a"), "3"));

    startProcess();
    EXPECT_EQ(look({{"a", ""}, {"b", ""}}), (Disk{{"a", "3"}, {"b", "2"}}));
    EXPECT_FALSE(std::filesystem::exists(pathOf(Files::JOURNAL_NAME)));
}

// A journal that stays after its change, and one of a change that could be neither made nor undone: whatever fails or
// dies in the write that comes next, the next start finds each change whole.
TEST_F(HeldFiles, AChangeThatAJournalStillTellsOfStaysWholeWhateverTheNextWriteMeets) {
    struct Case {
        const char* what;
        /// Writes a and b from 0 to 1, and leaves the journal.
        std::function<void()> leave;
        /// Whether that write is told to have succeeded.
        bool made;
        /// What may be found after the next write, which is of c alone, and a start: c never goes without the others.
        std::set<Disk> whole;
    };
    // Of the write of a and b: the journal, a and b take three operations each, the removal a tenth; undoing a takes
    // three more.
    constexpr int JOURNAL_REMOVAL = 10;
    constexpr int UNDOING_A = 12;
    /// More than the write of c takes, with the journal and the files that it carries.
    constexpr int MOST_OPERATIONS = 12;
    const Case cases[] = {
        {"its journal could not be removed",
         [this] { disk_->arm(Fault::Fail, JOURNAL_REMOVAL); },
         true,
         {{{"a", "1"}, {"b", "1"}, {"c", std::nullopt}}, {{"a", "1"}, {"b", "1"}, {"c", "2"}}}},
        {"b refused it, and a could not be undone",
         [this] {
             disk_->refuse("b");
             disk_->arm(Fault::Fail, UNDOING_A);
         },
         false,
         {{{"a", "0"}, {"b", "0"}, {"c", std::nullopt}},
          {{"a", "1"}, {"b", "1"}, {"c", std::nullopt}},
          {{"a", "1"}, {"b", "1"}, {"c", "2"}}}},
    };
    const Disk before{{"a", "0"}, {"b", "0"}, {"c", std::nullopt}};
    for (const auto& [what, leave, made, whole] : cases) {
        for (const Fault fault : {Fault::None, Fault::Fail, Fault::Kill}) {
            for (int operation = 1; operation <= (fault == Fault::None ? 1 : MOST_OPERATIONS); ++operation) {
                SCOPED_TRACE(testing::Message() << what << ", then " << static_cast<int>(fault) << " at " << operation);
                put(before);
                std::filesystem::remove(pathOf(Files::JOURNAL_NAME));
                startProcess();
                leave();
                EXPECT_EQ(files_->writeTogether(replacementsOf({{"a", "1"}, {"b", "1"}})), made);
                ASSERT_TRUE(std::filesystem::exists(pathOf(Files::JOURNAL_NAME)));
                disk_->stopRefusing();
                disk_->arm(fault, operation);
                static_cast<void>(files_->write(pathOf("c"), "2"));
                files_->reportFailedWrites();
                disk_->arm(Fault::None, 0);
                startProcess();
                takeErrors();
                EXPECT_TRUE(whole.contains(look(before))) << testing::PrintToString(look(before));
            }
        }
    }
}

// Each file of a change that one of them refuses is told with a cause of its own.
TEST_F(HeldFiles, AChangeThatOneFileRefusesNamesThatFileAndItsCause) {
    put({{"a", "0"}, {"b", "0"}});
    disk_->refuse("b");
    EXPECT_FALSE(files_->writeTogether(replacementsOf({{"a", "1"}, {"b", "1"}})));
    files_->reportFailedWrites();
    EXPECT_THAT(takeErrors(), ElementsAre("cannot write " + pathOf("a") +
                                          ": it is saved together with a file that cannot be written; " + pathOf("b") +
                                          ": Operation not permitted"));
    EXPECT_EQ(look({{"a", ""}, {"b", ""}}), (Disk{{"a", "0"}, {"b", "0"}}));
}

TEST_F(HeldFiles, AJournalThatCannotBeReadIsKeptAndTheFilesAreTakenAsTheyAre) {
    put({{"a", "a"}, {Files::JOURNAL_NAME, "<plist><dict><key>Files</key><string>a</string></dict></plist>"}});
    startProcess();
    EXPECT_THAT(takeErrors(), ElementsAre(AllOf(HasSubstr(pathOf(Files::JOURNAL_NAME)), HasSubstr("kept as"))));
    EXPECT_EQ(readFile("a"), "a");
    EXPECT_EQ(readFile(std::string(Files::JOURNAL_NAME) + ".kept"),
              "<plist><dict><key>Files</key><string>a</string></dict></plist>");
    ASSERT_TRUE(files_->writeTogether(replacementsOf({{"a", "b"}, {"b", "b"}})));
    EXPECT_EQ(readFile("a"), "b");
}

// Killed at any step of a change, then started where finishing it fails once, or from one step on as on a disk that
// fills up: the files read as one change, before or after, also a file that the change makes, and the first save that
// can be written keeps that whole.
TEST_F(HeldFiles, AChangeThatTheStartCannotFinishIsReadWholeUntilASaveWritesIt) {
    const Disk before{{"a", "old a"}, {"b", "old b"}, {"c", std::nullopt}};
    const Disk after{{"a", "new a"}, {"b", "new b"}, {"c", "new c"}};
    const Disk journal{{Files::JOURNAL_NAME, std::nullopt}};
    put(before);
    ASSERT_TRUE(files_->writeTogether(replacementsOf(after)));
    const int operations = disk_->getOperationCount();
    std::set<Disk> views;
    for (int kill = 1; kill <= operations; ++kill) {
        put(before);
        put(journal);
        startProcess();
        disk_->arm(Fault::Kill, kill);
        static_cast<void>(files_->writeTogether(replacementsOf(after)));
        Disk left = look(before);
        left.merge(look(journal));
        disk_->arm(Fault::None, 0);
        startProcess();
        const int recovery = disk_->getOperationCount();
        for (const Fault fault : {Fault::Fail, Fault::FailOnward}) {
            for (int operation = 1; operation <= recovery; ++operation) {
                SCOPED_TRACE(testing::Message() << "killed at " << kill << ", then the start failing "
                                                << (fault == Fault::Fail ? "at " : "from ") << operation);
                put(left);
                disk_->arm(fault, operation);
                startProcess();
                Disk view;
                Disk present;
                for (const auto& [name, bytes] : before) {
                    view[name] = files_->read(pathOf(name));
                    EXPECT_EQ(files_->exists(pathOf(name)), view[name].has_value()) << name;
                    if (view[name])
                        present[name] = view[name];
                }
                EXPECT_TRUE(view == before || view == after) << testing::PrintToString(view);
                views.insert(view);
                // The game saves what it read.
                disk_->arm(Fault::None, 0);
                EXPECT_TRUE(files_->writeTogether(replacementsOf(present)));
                startProcess();
                EXPECT_EQ(look(before), view);
                EXPECT_EQ(look(journal), journal);
                takeErrors();
            }
        }
    }
    EXPECT_EQ(views, (std::set<Disk>{before, after}));
}

// A journal that the start does not believe is kept aside in one line, and nothing else is touched: whatever it names,
// the files are taken as they are. A journal of an earlier build, which has no checksum, is finished where it holds
// saves of the files written together.
TEST_F(HeldFiles, AJournalThatIsNotBelievedIsKeptAsideAndTouchesNothingElse) {
    const auto save = [](const std::string& value) { return plistOf("<key>v</key><string>" + value + "</string>"); };
    using journal_text::withoutChecksum;
    // Killed once the journal of a and b is in place, whose bytes for a are then changed.
    put({{"a", save("good")}, {"b", save("good")}});
    disk_->arm(Fault::Kill, AFTER_THE_JOURNAL);
    static_cast<void>(files_->writeTogether(replacementsOf({{"a", save("new")}, {"b", save("new")}})));
    disk_->arm(Fault::None, 0);
    takeErrors();
    std::string altered = readFile(Files::JOURNAL_NAME);
    // Three bytes more at the start of what a is to hold.
    altered.insert(altered.find(journal_text::DATA_START, altered.find("<key>Bytes</key>")) +
                       journal_text::DATA_START.size(),
                   "AAAA");

    const struct {
        const char* what;
        std::string journal;
    } forged[] = {
        {"its checksum does not hold", altered},
        {"the older version's lock", withoutChecksum(Journal::write({{"vellomiria.lock", save("forged"), ""}}))},
        {"a file in a folder", withoutChecksum(Journal::write({{"sub/a", save("forged"), save("good")}}))},
        {"a folder", withoutChecksum(Journal::write({{"folder", save("forged"), std::nullopt}}))},
        {"no save to put back", withoutChecksum(Journal::write({{"a", save("forged"), "forged"}}))},
        {"more for a than any file holds",
         Journal::write({{"a", save(std::string(Files::MAX_WRITTEN_SIZE, 'x')), std::nullopt}})},
    };
    for (const auto& [what, journal] : forged) {
        SCOPED_TRACE(what);
        std::filesystem::remove_all(pathOf(""));
        std::filesystem::create_directories(pathOf("sub"));
        std::filesystem::create_directory(pathOf("folder"));
        put({{"a", save("good")}, {"b", save("good")}, {"vellomiria.lock", ""}, {"sub/a", save("good")}});
        put({{Files::JOURNAL_NAME, journal}});
        std::map<std::string, std::string> before = listFolder();
        startProcess();
        EXPECT_THAT(takeErrors(), ElementsAre(AllOf(HasSubstr(pathOf(Files::JOURNAL_NAME) + ", which was to finish"),
                                                    HasSubstr("kept as " + pathOf("journal.plist.kept")))));
        before["journal.plist.kept"] = before.extract(Files::JOURNAL_NAME).mapped();
        EXPECT_EQ(listFolder(), before);
        // Nothing of it stays in the way of the next save.
        EXPECT_TRUE(files_->writeTogether(replacementsOf({{"a", save("next")}, {"b", save("next")}})));
        EXPECT_EQ(readFile("a"), save("next"));
    }

    put({{"a", save("good")},
         {Files::JOURNAL_NAME, withoutChecksum(Journal::write({{"a", save("finished"), save("good")}}))}});
    startProcess();
    EXPECT_EQ(readFile("a"), save("finished"));
    EXPECT_FALSE(std::filesystem::exists(pathOf(Files::JOURNAL_NAME)));
}

// No file is read beyond what the game could have written, none is written beyond what it reads, and a journal of the
// largest change, every file at its largest, new and as it was, is believed: each bound holds at its very byte.
TEST_F(HeldFiles, EachBoundHoldsAtItsVeryByte) {
    const std::size_t most = Files::MAX_WRITTEN_SIZE;
    for (const std::size_t size : {most, most + 1}) {
        SCOPED_TRACE(size);
        put({{"photo", std::string(size, 'x')}});
        const Files::Read read = files_->readWithCause(pathOf("photo"));
        EXPECT_EQ(read.bytes.has_value(), size == most);
        EXPECT_EQ(read.error, size == most ? std::error_code() : std::error_code(FileError::TooLarge));
        EXPECT_EQ(files_->write(pathOf("save"), std::string(size, 'y')), size == most);
        files_->reportFailedWrites();
        if (size > most) {
            EXPECT_THAT(takeErrors(), ElementsAre("cannot write " + pathOf("save") + ": File too large"));
        }
        EXPECT_EQ(readFile("save"), std::string(most, 'y'));
    }

    // Three files and the copies kept beside them, all at their largest before and after.
    const std::vector<std::string> together{"a", "b", "c"};
    startProcess(together);
    Disk before;
    Disk after;
    for (const std::string& name : together) {
        for (const std::string& file : {name, name + ".kept"}) {
            before[file] = std::string(most, 'o');
            after[file] = std::string(most, 'n');
        }
    }
    put(before);
    constexpr int JOURNAL_WRITTEN = 3;
    disk_->arm(Fault::Kill, JOURNAL_WRITTEN + 1);
    static_cast<void>(files_->writeTogether(replacementsOf(after)));
    disk_->arm(Fault::None, 0);
    takeErrors();
    const std::string journal = readFile(Files::JOURNAL_NAME);
    const std::size_t limit = Journal(together, most).getSizeLimit();
    ASSERT_LE(journal.size(), limit);
    // A journal at its bound, and a byte beyond: the white space after the list changes nothing else.
    for (const std::size_t size : {limit, limit + 1}) {
        SCOPED_TRACE(size);
        put(before);
        put({{Files::JOURNAL_NAME, journal + std::string(size - journal.size(), '\n')}});
        startProcess(together);
        EXPECT_EQ(look(before), size == limit ? after : before);
        if (size > limit) {
            EXPECT_THAT(takeErrors(), ElementsAre(AllOf(HasSubstr("cannot be believed: it is larger than any save"),
                                                        HasSubstr("kept as"))));
            std::filesystem::remove(pathOf("journal.plist.kept"));
        }
        EXPECT_FALSE(std::filesystem::exists(pathOf(Files::JOURNAL_NAME)));
    }
}

// A file that is kept aside while a change is under way never takes a name at which the change puts a file: a damaged
// file found where the start finishes a change is kept beside both.
TEST_F(HeldFiles, AFileKeptAsideWhileAChangeIsUnderWayTakesNoNameOfTheChange) {
    const std::vector<std::string> together{"a", "b"};
    put({{"a", std::string(Files::MAX_WRITTEN_SIZE + 1, 'd')},
         {Files::JOURNAL_NAME, Journal::write({{"a", "new a", std::nullopt}, {"a.kept", "a's copy", std::nullopt}})}});
    startProcess(together);
    EXPECT_THAT(takeErrors(),
                ElementsAre(pathOf("a") + ": it is larger than any save, and is kept as " + pathOf("a.kept2")));
    EXPECT_EQ(readFile("a"), "new a");
    EXPECT_EQ(readFile("a.kept"), "a's copy");
    EXPECT_EQ(readFile("a.kept2"), std::string(Files::MAX_WRITTEN_SIZE + 1, 'd'));
}

// Once the start has stopped, because a file that it must read cannot be read now, nothing reaches the disk: no write,
// no copy, nothing set aside.
TEST_F(HeldFiles, AStartThatHasStoppedWritesNothing) {
    put({{"a", "a"}, {"b", "b"}, {"photo", "photo"}});
    disk_->failReading("a", std::make_error_code(std::errc::io_error));
    startProcess();
    takeErrors();
    ASSERT_TRUE(files_->hasStopped());
    disk_->stopFailingReads();
    const std::map<std::string, std::string> before = listFolder();
    EXPECT_FALSE(files_->write(pathOf("photo"), "written"));
    EXPECT_FALSE(files_->writeTogether(replacementsOf({{"a", "written"}, {"b", "written"}})));
    EXPECT_FALSE(files_->setAside(pathOf("photo")));
    EXPECT_EQ(files_->keepCopies({pathOf("a"), pathOf("b")}).error, FileError::Stopped);
    files_->reportFailedWrites();
    EXPECT_EQ(listFolder(), before);
}

// Only a file directly in the folder can be one of the game's: a path that leads into a folder inside it, or out of it,
// is written nowhere.
TEST_F(HeldFiles, OnlyAFileDirectlyInTheFolderIsWritten) {
    std::filesystem::create_directory(pathOf("sub"));
    // Beside the folder, under a name of its own.
    const std::string outside =
        pathOf("../" + std::filesystem::path(pathOf("")).parent_path().filename().string() + "-a");
    for (const std::string& path : {pathOf("sub/a"), pathOf("sub/../a"), outside, pathOf("")}) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(files_->write(path, "x"));
        EXPECT_FALSE(files_->writeTogether({{path, "x"}, {pathOf("b"), "x"}}));
        files_->reportFailedWrites();
        EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr(": Invalid argument")));
    }
    EXPECT_EQ(listFolder(), (std::map<std::string, std::string>{{"sub", "a folder"}}));
    EXPECT_FALSE(std::filesystem::exists(outside));
}

// Each failure is told with the file that it stops, and its own cause.
TEST_F(HeldFiles, EachFailureNamesItsOwnFileAndCause) {
    // Too few descriptors to look at what a file holds: that is the cause.
    put({{"save", "old"}});
    disk_->failReading("save", std::make_error_code(std::errc::too_many_files_open));
    EXPECT_FALSE(files_->write(pathOf("save"), "new"));
    files_->reportFailedWrites();
    EXPECT_THAT(takeErrors(), ElementsAre("cannot write " + pathOf("save") + ": Too many open files"));
    EXPECT_EQ(readFile("save"), "old");
    disk_->stopFailingReads();

    // The files of a change that could be neither made nor undone, carried by the next write, which fails for
    // another cause: each is told with it.
    put({{"a", "0"}, {"b", "0"}});
    disk_->refuse("b");
    disk_->arm(Fault::Fail, UNDOING_THE_FIRST);
    EXPECT_FALSE(files_->writeTogether(replacementsOf({{"a", "1"}, {"b", "1"}})));
    files_->reportFailedWrites();
    takeErrors();
    disk_->stopRefusing();
    disk_->setFull(true);
    EXPECT_FALSE(files_->write(pathOf("c"), "2"));
    files_->reportFailedWrites();
    EXPECT_THAT(takeErrors(), ElementsAre("cannot write " + pathOf("a") + ", " + pathOf("b") + " and " + pathOf("c") +
                                          ": No space left on device"));
    disk_->setFull(false);

    // A damaged journal that cannot be moved is to blame itself.
    std::filesystem::remove_all(pathOf(""));
    std::filesystem::create_directory(pathOf(""));
    put({{"a", "0"}, {Files::JOURNAL_NAME, "damaged"}});
    disk_->refuse(Files::JOURNAL_NAME);
    startProcess();
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("cannot be moved either")));
    EXPECT_FALSE(files_->writeTogether(replacementsOf({{"a", "1"}, {"b", "1"}})));
    files_->reportFailedWrites();
    EXPECT_THAT(takeErrors(),
                ElementsAre("cannot write " + pathOf("a") + " and " + pathOf("b") +
                            ": it is saved together with a file that cannot be written; " +
                            pathOf(Files::JOURNAL_NAME) + ": what lies there cannot be read, and is kept as it is"));
    EXPECT_EQ(readFile(Files::JOURNAL_NAME), "damaged");
    EXPECT_EQ(readFile("a"), "0");
}

// Killed with a change under way, then started on a disk that could neither finish nor undo it: the run plays on from
// the whole change. A later write of another file that fails must not take the change back under it, or the next save
// of one of its files lands beside the others as they were before.
TEST_F(HeldFiles, AChangeTheStartCouldNotFinishIsNotUndoneUnderThePlayByALaterWriteThatFails) {
    const Disk before{{"a", "old a"}, {"b", "old b"}};
    put(before);
    // Killed once the journal is in place.
    disk_->arm(Fault::Kill, AFTER_THE_JOURNAL);
    static_cast<void>(files_->writeTogether(replacementsOf({{"a", "new a"}, {"b", "new b"}})));
    disk_->arm(Fault::FailOnward, 1);
    startProcess();
    disk_->arm(Fault::None, 0);
    takeErrors();
    ASSERT_EQ(files_->read(pathOf("a")), "new a");
    ASSERT_EQ(files_->read(pathOf("b")), "new b");

    disk_->refuse("c");
    EXPECT_FALSE(files_->write(pathOf("c"), "c"));
    disk_->stopRefusing();
    files_->reportFailedWrites();
    takeErrors();
    EXPECT_EQ(files_->read(pathOf("a")), "new a");
    EXPECT_EQ(files_->read(pathOf("b")), "new b");

    // The game saves b, which it has played on from the new a.
    ASSERT_TRUE(files_->write(pathOf("b"), "later b"));
    startProcess();
    EXPECT_EQ(look(before), (Disk{{"a", "new a"}, {"b", "later b"}}));
}

// A value staged to reach the disk with a file goes with it. When that change could be neither made nor undone, and
// then a value of the store is written at once, the change that is finished must still hold the staged value.
TEST_F(HeldFiles, AStagedValueStaysInAnUnfinishedChangeWhenTheStoreIsWrittenAtOnce) {
    const std::string store = KeyValueStore::FILE_NAME;
    put({{"a", "0"}, {store, toPropertyList({})}});
    KeyValueStore values(*files_);
    values.stageInteger("staged", 1);
    const std::optional<Files::Replacement> staged = values.takeStagedWrite();
    ASSERT_TRUE(staged);
    // The store refuses its rename, and putting a back fails.
    disk_->refuse(store);
    disk_->arm(Fault::Fail, UNDOING_THE_FIRST);
    const bool written = files_->writeTogether({{pathOf("a"), "1"}, *staged});
    values.endStagedWrite(written);
    disk_->stopRefusing();
    disk_->arm(Fault::None, 0);
    files_->reportFailedWrites();
    takeErrors();
    ASSERT_FALSE(written);
    ASSERT_EQ(files_->read(pathOf("a")), "1") << "the change is to be finished";

    EXPECT_TRUE(values.setInteger("other", 2));
    startProcess();
    EXPECT_EQ(readFile("a"), "1");
    EXPECT_EQ(KeyValueStore(*files_).getInteger("staged"), 1) << "a is there without the value staged with it";
}

// A journal that is there, left behind by an earlier change, cannot be read now: it is that which stops the write.
TEST_F(HeldFiles, AJournalThatCannotBeReadNowIsNamedAsWhatStopsTheWrite) {
    put({{"a", "0"}, {"b", "0"}});
    ASSERT_TRUE(files_->writeTogether(replacementsOf({{"a", "1"}, {"b", "1"}})));
    disk_->arm(Fault::Fail, disk_->getOperationCount());
    ASSERT_TRUE(files_->writeTogether(replacementsOf({{"a", "2"}, {"b", "2"}})));
    disk_->arm(Fault::None, 0);
    takeErrors();
    ASSERT_TRUE(std::filesystem::exists(pathOf(Files::JOURNAL_NAME)));

    disk_->failReading(Files::JOURNAL_NAME, std::make_error_code(std::errc::io_error));
    EXPECT_FALSE(files_->writeTogether(replacementsOf({{"a", "3"}, {"b", "3"}})));
    files_->reportFailedWrites();
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr(pathOf(Files::JOURNAL_NAME) + ": Input/output error")));
    EXPECT_EQ(look({{"a", ""}, {"b", ""}}), (Disk{{"a", "2"}, {"b", "2"}}));
}

// A name where a new file would be written that is taken already, by a link to a file outside, by a file or by a
// folder, changes nothing: a new file has a name that nothing had.
TEST_F(HeldFiles, WhatLiesAtATemporaryNameIsNeitherFollowedNorInTheWay) {
    // The names that the writes below would take first, each of the two files' in turn.
    const std::vector<std::string> next = newFileSuffixes(SEED, 4);
    const std::string link = "save" + next[0];
    const std::string file = "save" + next[1];
    const std::string folder = "store" + next[3];
    std::filesystem::create_directory(pathOf("elsewhere"));
    writeFile("elsewhere/file", "theirs");
    std::filesystem::create_symlink(pathOf("elsewhere/file"), pathOf(link));
    writeFile(file, "theirs");
    std::filesystem::create_directory(pathOf(folder));
    for (const char* name : {"save", "store"}) {
        EXPECT_TRUE(files_->write(pathOf(name), "mine"));
        EXPECT_EQ(readFile(name), "mine");
    }
    EXPECT_EQ(readFile("elsewhere/file"), "theirs");
    EXPECT_TRUE(std::filesystem::is_symlink(pathOf(link)));
    EXPECT_EQ(readFile(file), "theirs");
    EXPECT_TRUE(std::filesystem::is_directory(pathOf(folder)));
}

// A link where a file should be is not followed, neither to read nor to write, and a pipe is not waited for.
TEST_F(HeldFiles, OnlyARegularFileIsRead) {
    writeFile("elsewhere", "theirs");
    std::filesystem::create_symlink(pathOf("elsewhere"), pathOf("link"));
    ASSERT_EQ(mkfifo(pathOf("pipe").c_str(), S_IRUSR | S_IWUSR), 0);
    for (const char* name : {"link", "pipe"}) {
        EXPECT_TRUE(files_->exists(pathOf(name)));
        EXPECT_EQ(files_->read(pathOf(name)), std::nullopt) << name;
    }
    // Nor is it written through: it is kept under another name, and a file of the game's own takes its place.
    EXPECT_TRUE(files_->write(pathOf("link"), "mine"));
    EXPECT_THAT(takeErrors(),
                ElementsAre(pathOf("link") + ": it is no plain file, and is kept as " + pathOf("link.kept")));
    EXPECT_TRUE(std::filesystem::is_symlink(pathOf("link.kept")));
    EXPECT_EQ(readFile("link"), "mine");
    EXPECT_EQ(readFile("elsewhere"), "theirs");
}

// Moved, the folder takes the files along. Deleted, it takes none, and nothing is written in the one made in its place.
TEST_F(HeldFiles, FilesGoToTheFolderThatIsHeldWhereverItGoes) {
    const std::string folder = pathOf("");
    const std::string moved = folder.substr(0, folder.size() - 1) + "-moved/";
    std::filesystem::rename(folder, moved);
    std::filesystem::create_directory(folder);
    EXPECT_TRUE(files_->write(pathOf("save"), "first"));
    EXPECT_FALSE(std::filesystem::exists(pathOf("save")));
    EXPECT_EQ(readFile("../" + std::filesystem::path(moved).parent_path().filename().string() + "/save"), "first");

    std::filesystem::remove_all(moved);
    EXPECT_FALSE(files_->write(pathOf("save"), "second"));
    EXPECT_FALSE(files_->writeTogether(replacementsOf({{"save", "third"}, {"other", "third"}})));
    files_->reportFailedWrites();
    EXPECT_THAT(takeErrors(), ElementsAre("cannot write " + pathOf("save") + " and " + pathOf("other") +
                                          ": its folder has been deleted since the game started"));
    EXPECT_TRUE(std::filesystem::is_empty(folder));
}

TEST_F(Devices, AStoreThatCanBeNeitherReadNorMovedIsNotSavedOver) {
    const std::string name = KeyValueStore::FILE_NAME;
    auto fileSystem = std::make_unique<StuckFile>(name);
    StuckFile& stuck = *fileSystem;
    device.setFileSystem(std::move(fileSystem));
    Files files(device);
    writeFile(name, "damaged");

    KeyValueStore store(files);
    EXPECT_THAT(takeErrors(), ElementsAre(AllOf(HasSubstr(pathOf(name)), HasSubstr("not saved over"))));
    EXPECT_FALSE(store.setInteger("a", 1));
    EXPECT_EQ(readFile(name), "damaged");
    EXPECT_EQ(store.getInteger("a"), 1) << "it is kept in memory";

    // Once it can be moved, it is kept, and the store is written anew.
    stuck.stuck = false;
    EXPECT_TRUE(store.setInteger("b", 2));
    EXPECT_EQ(readFile(name + ".kept"), "damaged");
    EXPECT_EQ(KeyValueStore(files).getInteger("a"), 1);
    EXPECT_THAT(takeErrors(), testing::IsEmpty());
}

// Every later write fails to remove it for the same cause: that is told once, and again only once it has been removed.
TEST_F(Devices, AJournalThatCannotBeRemovedIsToldOnceUntilItHasBeenRemoved) {
    const std::string journal = pathOf(Files::JOURNAL_NAME);
    auto fileSystem = std::make_unique<StuckFile>(Files::JOURNAL_NAME);
    StuckFile& stuck = *fileSystem;
    device.setFileSystem(std::move(fileSystem));
    Files files(device, {"a", "b"});
    const auto writeBoth = [&](const std::string& bytes) {
        EXPECT_TRUE(files.writeTogether({{pathOf("a"), bytes}, {pathOf("b"), bytes}}));
    };
    for (const char* bytes : {"1", "2", "3"})
        writeBoth(bytes);
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("cannot remove " + journal)));

    stuck.stuck = false;
    writeBoth("4");
    EXPECT_FALSE(std::filesystem::exists(journal));
    stuck.stuck = true;
    writeBoth("5");
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("cannot remove " + journal)));
}

}
