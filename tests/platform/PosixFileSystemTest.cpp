#include "platform/posix/PosixFileSystem.h"
#include "engine/io/Files.h"
#include "support/ChildProcess.h"
#include "support/DeviceTest.h"
#include "support/NewFileNames.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <functional>
#include <memory>
#include <thread>

using namespace engine;
using testing::ElementsAre;

namespace {

namespace fs = std::filesystem;

/// The syncs and renames that the thread which makes it asks of the system, while it lives: "sync <path>", with the
/// size of a file, and "rename <path> to <path>".
class DiskCalls {
public:
    DiskCalls() { current.store(this); }
    DiskCalls(const DiskCalls&) = delete;
    DiskCalls& operator=(const DiskCalls&) = delete;
    ~DiskCalls() { current.store(nullptr); }

    const std::vector<std::string>& get() const { return calls_; }

    /// The recorder of the calling thread, if there is one.
    static DiskCalls* of(std::thread::id thread) {
        DiskCalls* calls = current.load();
        return calls != nullptr && calls->thread_ == thread ? calls : nullptr;
    }
    void add(std::string call) { calls_.push_back(std::move(call)); }

private:
    static inline std::atomic<DiskCalls*> current = nullptr;
    std::thread::id thread_ = std::this_thread::get_id();
    std::vector<std::string> calls_;
};

std::string pathOfDescriptor(int descriptor) {
    if (descriptor == AT_FDCWD)
        return fs::current_path();
    std::error_code error;
    return fs::read_symlink("/proc/self/fd/" + std::to_string(descriptor), error);
}

std::string pathAt(int folder, const char* name) {
    return name[0] == '/' ? std::string(name) : pathOfDescriptor(folder) + "/" + name;
}

template <class Function>
Function next(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

}

// These stand in for the C library's, which they call, for the whole test program: they only record, and only while a
// test's recorder is there. The sanitizers' runtime intercepts neither.
extern "C" int fsync(int descriptor) {
    static const auto real = next<int (*)(int)>("fsync");
    const int result = real(descriptor);
    const int number = errno;
    if (DiskCalls* calls = DiskCalls::of(std::this_thread::get_id())) {
        struct stat status {};
        const bool isFile = ::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode);
        calls->add("sync " + pathOfDescriptor(descriptor) +
                   (isFile ? ", " + std::to_string(status.st_size) + " bytes" : ""));
    }
    errno = number;
    return result;
}

extern "C" int renameat(int fromFolder, const char* from, int toFolder, const char* to) noexcept {
    static const auto real = next<int (*)(int, const char*, int, const char*)>("renameat");
    const std::string fromPath = DiskCalls::of(std::this_thread::get_id()) ? pathAt(fromFolder, from) : "";
    const int result = real(fromFolder, from, toFolder, to);
    const int number = errno;
    if (DiskCalls* calls = DiskCalls::of(std::this_thread::get_id()))
        calls->add("rename " + fromPath + " to " + pathAt(toFolder, to));
    errno = number;
    return result;
}

namespace {

class RealFiles : public DeviceTest {
protected:
    static constexpr std::uint32_t SEED = 11;

    RealFiles() {
        device.setFileSystem(std::make_unique<PosixFileSystem>(PosixFileSystem::Syncing::On, SEED));
        device.holdWritableFolder();
    }
};

// A power cut at any point finds the change whole: each new file is on the disk before it takes the old one's name,
// that name is on the disk before the next step, and the journal is before any file of the change.
TEST_F(RealFiles, ASaveOfTwoFilesSyncsEachNewFileBeforeItsRenameAndTheFolderAfter) {
    writeFile("a", "old a");
    writeFile("b", "old b");
    Files files(device, {"a", "b"});
    const std::string folder = fs::canonical(pathOf(""));
    const std::vector<std::string> suffixes = newFileSuffixes(SEED, 3);
    const std::string journal = folder + "/" + Files::JOURNAL_NAME;

    DiskCalls calls;
    ASSERT_TRUE(files.writeTogether({{pathOf("a"), "new a!"}, {pathOf("b"), "new b!!"}}));
    EXPECT_THAT(calls.get(),
                ElementsAre(testing::StartsWith("sync " + journal + suffixes[0] + ", "),
                            "rename " + journal + suffixes[0] + " to " + journal, "sync " + folder,
                            "sync " + folder + "/a" + suffixes[1] + ", 6 bytes",
                            "rename " + folder + "/a" + suffixes[1] + " to " + folder + "/a", "sync " + folder,
                            "sync " + folder + "/b" + suffixes[2] + ", 7 bytes",
                            "rename " + folder + "/b" + suffixes[2] + " to " + folder + "/b", "sync " + folder));
    EXPECT_THAT(calls.get().front(), testing::Not(testing::EndsWith(", 0 bytes")));
}

// A file may take fewer bytes than it was given, and refuse the rest, as it does beyond the limit of a file's size.
TEST_F(RealFiles, AWriteThatTheFileTakesOnlyPartOfFailsAndLeavesTheOldFileWhole) {
    constexpr rlim_t LIMIT = 100;
    writeFile("save", "old");
    const std::string report = reportOfChild([this] {
        // Beyond the limit, a write fails with EFBIG instead of ending the process.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        if (getrlimit(RLIMIT_FSIZE, &limit) != 0 || (limit.rlim_cur = LIMIT, setrlimit(RLIMIT_FSIZE, &limit)) != 0)
            return std::string("could not limit the size of a file");
        Files files(device, {"save"});
        if (files.write(pathOf("save"), std::string(2 * LIMIT, 'n')))
            return std::string("written");
        files.reportFailedWrites();
        const std::vector<std::string> errors = takeErrors();
        return errors.empty() ? std::string("refused without a word") : errors.front();
    });
    EXPECT_EQ(report, "cannot write " + pathOf("save") + ": File too large");
    EXPECT_EQ(readFile("save"), "old");
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(pathOf("")))
        names.push_back(entry.path().filename());
    EXPECT_THAT(names, ElementsAre("save")) << "nothing is left beside it";
}

// Leftovers of the game's own files, at any name that it takes for its own, and of the check that the folder takes
// writes, are removed; whatever else only looks like them stays.
TEST_F(RealFiles, RemovesTheLeftoversOfOwnFilesAndOfTheWriteCheckAndNothingElse) {
    const std::vector<std::string> leftovers = {"WQ_data_main.tmp-abcd1234", "WQ_data_main.kept2.tmp-AbCd1234",
                                                ".probe-0", ".probe-4294967295", ".probe-123"};
    // Another's file, suffixes one letter short, one long and one of another kind, and numbers that the check never
    // names so.
    const std::vector<std::string> others = {"WQ_data_main",
                                             "photo.jpg.tmp-EEEEEEEE",
                                             "WQ_data_main.tmp-abcd123",
                                             "WQ_data_main.tmp-abcd12345",
                                             "WQ_data_main.tmp-abcd-234",
                                             ".probe-notes.txt",
                                             ".probe-007",
                                             ".probe-4294967296",
                                             ".probe-",
                                             ".probe--1"};
    for (const std::string& name : leftovers)
        writeFile(name, "left");
    for (const std::string& name : others)
        writeFile(name, "kept");
    // Neither a link nor what it leads to, nor a folder or a pipe, at the name of a leftover.
    fs::create_symlink("WQ_data_main", pathOf("WQ_data_main.tmp-LINK0000"));
    fs::create_symlink("WQ_data_main", pathOf(".probe-55"));
    fs::create_directory(pathOf("WQ_data_main.tmp-FOLDER00"));
    fs::create_directory(pathOf(".probe-66"));
    ASSERT_EQ(mkfifo(pathOf(".probe-77").c_str(), 0600), 0);

    device.getFileSystem().removeLeftovers(
        pathOf(""), [](std::string_view name) { return name == "WQ_data_main" || name == "WQ_data_main.kept2"; });

    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(pathOf("")))
        names.push_back(entry.path().filename());
    std::vector<std::string> kept = others;
    kept.insert(kept.end(),
                {"WQ_data_main.tmp-LINK0000", ".probe-55", "WQ_data_main.tmp-FOLDER00", ".probe-66", ".probe-77"});
    EXPECT_THAT(names, testing::UnorderedElementsAreArray(kept));
    EXPECT_EQ(readFile("WQ_data_main"), "kept");
}

// The size that the system told may be out of date by the time of the read, in either direction: the end of the file
// decides, and the limit is kept however far the file has grown.
TEST(PosixFileSystem, ReadsToTheEndOfAFileHoweverItsSizeChangedUpToTheLimit) {
    constexpr std::size_t LIMIT = 16;
    constexpr std::size_t LARGE = 300'000;
    struct Case {
        std::size_t length;
        std::size_t expected;
        std::size_t limit;
    };
    const std::vector<Case> cases = {
        {10, 4, LIMIT},            // grown, within the limit
        {LIMIT, 4, LIMIT},         // grown to the limit
        {LIMIT, LIMIT, LIMIT},     // at the limit, as told
        {LIMIT + 1, 4, LIMIT},     // grown past the limit
        {LIMIT + 1, LIMIT, LIMIT}, // grown by one byte from the limit
        {3, 10, LIMIT},            // shrunk
        {0, 10, LIMIT},            // emptied
        {0, 0, LIMIT},             // empty, as told
        {LARGE, 10, LARGE},        // grown far, in several steps
        {LARGE + 1, 0, LARGE},     // grown far past the limit
        {10, 0, SIZE_MAX},         // under no limit
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(std::to_string(test.length) + " bytes, told " + std::to_string(test.expected) + ", limit " +
                     std::to_string(test.limit));
        std::string bytes(test.length, '\0');
        for (std::size_t index = 0; index < bytes.size(); ++index)
            bytes[index] = static_cast<char>('a' + index % 26);
        const auto close = [](std::FILE* open) { std::fclose(open); };
        const std::unique_ptr<std::FILE, decltype(close)> file(std::tmpfile(), close);
        ASSERT_TRUE(file);
        ASSERT_EQ(std::fwrite(bytes.data(), 1, bytes.size(), file.get()), bytes.size());
        ASSERT_EQ(std::fflush(file.get()), 0);
        ASSERT_EQ(lseek(fileno(file.get()), 0, SEEK_SET), 0);

        std::error_code error;
        const std::optional<std::string> read =
            PosixFileSystem::readToEnd(fileno(file.get()), test.expected, test.limit, error);
        if (test.length > test.limit) {
            EXPECT_EQ(error, FileError::TooLarge);
            EXPECT_FALSE(read);
        } else {
            EXPECT_FALSE(error) << error.message();
            ASSERT_TRUE(read);
            EXPECT_EQ(read->size(), bytes.size());
            EXPECT_TRUE(*read == bytes);
        }
    }
}

}
