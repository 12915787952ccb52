#include "platform/desktop/Folders.h"

#include "support/ChildProcess.h"
#include "support/DeviceTest.h"

#include <fcntl.h>
#include <grp.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <set>

using namespace engine;
using testing::ElementsAre;
using testing::StartsWith;

namespace {

namespace fs = std::filesystem;

/// The file that older versions of the game lock instead of the folder.
constexpr const char* OLDER_LOCK_FILE = "vellomiria.lock";
/// The user and group "nobody", who may not write to a folder of root's.
constexpr uid_t NOBODY = 65534;
// Everyone may read and write the lock file, and go through the test's folder; nobody may write to the read-only one.
constexpr mode_t LOCK_FILE_MODE = 0666;
constexpr auto OPEN_FOLDER = fs::perms(0755);
constexpr auto READ_ONLY_FOLDER = fs::perms(0555);

/// An older version of the game that holds the folder, as far as it can.
class OlderVersion {
public:
    explicit OlderVersion(const std::string& folder)
        : lock_(open((folder + OLDER_LOCK_FILE).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, LOCK_FILE_MODE)) {
        if (lock_ >= 0 && flock(lock_, LOCK_EX | LOCK_NB) != 0)
            close(std::exchange(lock_, -1));
    }
    OlderVersion(const OlderVersion&) = delete;
    OlderVersion& operator=(const OlderVersion&) = delete;
    ~OlderVersion() {
        if (lock_ >= 0)
            close(lock_);
    }

    bool runs() const { return lock_ >= 0; }

private:
    int lock_;
};

class DataFolderTest : public DeviceTest {
protected:
    /// Another copy asks for the folder, and is refused in one line that names it.
    void expectSecondCopyRefused() {
        EXPECT_FALSE(prepareDataFolder(pathOf("")));
        EXPECT_THAT(takeErrors(),
                    ElementsAre(StartsWith("Another copy of the game is using the data folder " + pathOf(""))));
    }
};

TEST_F(DataFolderTest, IsRefusedToASecondCopyWhileTheFirstHoldsItThroughAMovedHandle) {
    auto first = prepareDataFolder(pathOf(""));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->getPath(), pathOf(""));
    const DataFolder moved = std::move(*first);
    first.reset();

    expectSecondCopyRefused();
}

// Whatever else may be cleared out of the folder while the game runs, a second copy must not be let in.
TEST_F(DataFolderTest, IsRefusedToASecondCopyWithNothingButTheSavesLeftInIt) {
    const auto first = prepareDataFolder(pathOf(""));
    ASSERT_TRUE(first);
    const std::set<std::string> saves = {"WQ_data_main", "WQ_data_game", "key_values.plist"};
    for (const std::string& save : saves)
        writeFile(save, "<plist/>");
    ASSERT_TRUE(fs::exists(pathOf(OLDER_LOCK_FILE)));
    for (const auto& entry : fs::directory_iterator(pathOf("")))
        if (!saves.contains(entry.path().filename()))
            fs::remove_all(entry.path());

    expectSecondCopyRefused();
}

// Older versions of the game lock a file in the folder instead, and may be run beside this one.
TEST_F(DataFolderTest, KeepsOutAndIsKeptOutByAnOlderVersion) {
    {
        const auto held = prepareDataFolder(pathOf(""));
        ASSERT_TRUE(held);
        EXPECT_FALSE(OlderVersion(pathOf("")).runs());
    }
    EXPECT_TRUE(fs::exists(pathOf(OLDER_LOCK_FILE)));

    const OlderVersion older(pathOf(""));
    ASSERT_TRUE(older.runs());
    expectSecondCopyRefused();
}

// A link where older versions lock their file is not followed: what it leads to is neither made nor locked, and the
// game plays, held by the lock on the folder. The link is not the game's to remove.
TEST_F(DataFolderTest, LeavesALinkAtTheOlderVersionsLockFileAndWhatItLeadsTo) {
    fs::create_directory(pathOf("elsewhere"));
    writeFile("elsewhere/file", "theirs");
    for (const char* target : {"elsewhere/file", "elsewhere/nothing"}) {
        SCOPED_TRACE(target);
        fs::remove(pathOf(OLDER_LOCK_FILE));
        fs::create_symlink(pathOf(target), pathOf(OLDER_LOCK_FILE));
        const auto held = prepareDataFolder(pathOf(""));
        ASSERT_TRUE(held);
        EXPECT_TRUE(fs::is_symlink(pathOf(OLDER_LOCK_FILE)));
        EXPECT_EQ(fs::exists(pathOf(target)), target == std::string("elsewhere/file"));
        const int file = open(pathOf(target).c_str(), O_RDONLY | O_CLOEXEC);
        EXPECT_TRUE(file < 0 || flock(file, LOCK_EX | LOCK_NB) == 0) << "it is locked";
        if (file >= 0)
            close(file);
        expectSecondCopyRefused();
    }
    EXPECT_EQ(readFile("elsewhere/file"), "theirs");
}

// A host, such as a Java activity, may run the game twice in one process, and a lock that outlived the first run would
// refuse the second.
TEST_F(DataFolderTest, IsFreeOnceItsCopyHasEnded) {
    EXPECT_TRUE(prepareDataFolder(pathOf("")));
    EXPECT_TRUE(prepareDataFolder(pathOf("")));
}

// Root may write anywhere, so as root the child that tries it takes the ids of nobody first.
TEST_F(DataFolderTest, NamesWhatStopsAUserWhoMayNotWriteToIt) {
    fs::permissions(pathOf(""), OPEN_FOLDER);
    const std::string folder = pathOf("read-only");
    fs::create_directory(folder);
    fs::permissions(folder, READ_ONLY_FOLDER);
    const std::string report = reportOfChild([this, &folder] {
        std::string said = "could not take the ids of nobody";
        if (geteuid() != 0 || (setgroups(0, nullptr) == 0 && setgid(NOBODY) == 0 && setuid(NOBODY) == 0)) {
            said = prepareDataFolder(folder) ? "let in" : "";
            for (const std::string& error : takeErrors())
                said += error + "\n";
        }
        return said;
    });

    EXPECT_EQ(report, "Cannot write to the data folder " + folder + ": Permission denied\n");
}

}
