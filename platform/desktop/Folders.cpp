#include "platform/desktop/Folders.h"

#include "engine/base/Log.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* RESOURCE_FOLDER = "Resources";
constexpr const char* DATA_FOLDER = "vellomiria";
constexpr const char* OLDER_LOCK_FILE = "vellomiria.lock";
/// Less whatever the user's umask takes away.
constexpr mode_t NEW_FILE_MODE = 0666;

fs::path getLibraryFolder() {
    Dl_info library{};
    dladdr(reinterpret_cast<void*>(&getLibraryFolder), &library);
    std::error_code ignored;
    return fs::canonical(library.dli_fname, ignored).parent_path();
}

/// Empty unless the variable holds an absolute path, as the XDG base directory rules ask.
fs::path pathFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && fs::path(value).is_absolute() ? value : "";
}

fs::path getDefaultDataFolder() {
    if (const fs::path dataHome = pathFromEnvironment("XDG_DATA_HOME"); !dataHome.empty())
        return dataHome / DATA_FOLDER;
    const fs::path home = pathFromEnvironment("HOME");
    return home.empty() ? home : home / ".local/share" / DATA_FOLDER;
}

/// Locks the open file or folder for this process, without waiting for another one to let go of it. Gives the
/// descriptor, or else closes it and gives -1, with the reason in `failure`.
int lockAtOnce(int descriptor, std::error_code& failure) {
    if (flock(descriptor, LOCK_EX | LOCK_NB) == 0)
        return descriptor;
    failure = {errno, std::generic_category()};
    close(descriptor);
    return -1;
}

/// Gives a descriptor of the folder itself, locked, or -1 on a file system that keeps no locks, after a line that says
/// so. Unlike a lock file inside it, the folder cannot be deleted while it holds the saves, so deleting a file lets no
/// second copy in. A copy that ends in any way lets go of it.
int lockFolder(const fs::path& folder, std::error_code& error) {
    const int lock = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (lock < 0) {
        error = {errno, std::generic_category()};
        return -1;
    }
    std::error_code failure;
    const int locked = lockAtOnce(lock, failure);
    if (failure == std::errc::operation_would_block)
        error = failure;
    else if (failure)
        logError("The data folder %s cannot be locked (%s), so another copy of the game could write over this one's "
                 "progress",
                 folder.c_str(), failure.message().c_str());
    return locked;
}

/// Older versions of the game lock the file OLDER_LOCK_FILE in the folder instead, and one may be run beside this one.
/// So this one locks the file too, which keeps out an older copy that starts later and gives way to one that holds the
/// file now. Gives its descriptor, locked, or -1 where it cannot be had, which leaves the folder's own lock to keep
/// other copies out. The file is never deleted, which would race with an older copy that has just opened it.
int lockOlderFile(const fs::path& folder, std::error_code& error) {
    const fs::path path = folder / OLDER_LOCK_FILE;
    int lock = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, NEW_FILE_MODE);
    // Another user's lock file can still be locked through a descriptor that only reads.
    if (lock < 0 && errno == EACCES)
        lock = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (lock < 0)
        return -1;
    std::error_code failure;
    const int locked = lockAtOnce(lock, failure);
    if (failure == std::errc::operation_would_block)
        error = failure;
    return locked;
}

/// Permissions do not tell: they say nothing of root, or of a read-only disk.
std::error_code tryWritingIn(const fs::path& folder) {
    std::string probe = folder / ".probe-XXXXXX";
    const int descriptor = mkstemp(probe.data());
    if (descriptor < 0)
        return {errno, std::generic_category()};
    close(descriptor);
    unlink(probe.c_str());
    return {};
}

}

std::optional<std::string> findResourceFolder() {
    const fs::path folder = getLibraryFolder() / RESOURCE_FOLDER;
    std::error_code error;
    if (!fs::is_directory(folder, error) || fs::is_empty(folder, error) || error) {
        logError("The game's assets are missing from %s", folder.c_str());
        return std::nullopt;
    }
    return folder / "";
}

DataFolder::~DataFolder() {
    for (const int descriptor : {lock_, olderLock_})
        if (descriptor >= 0)
            close(descriptor);
}

std::optional<DataFolder> prepareDataFolder(const std::string& wish) {
    const fs::path folder = wish.empty() ? getDefaultDataFolder() : fs::path(wish);
    if (folder.empty()) {
        logError("There is no home directory to save in; name a folder with --data");
        return std::nullopt;
    }
    std::error_code error;
    fs::create_directories(folder, error);
    // Before the probe, so that a second copy changes nothing in the folder.
    const int lock = error ? -1 : lockFolder(folder, error);
    std::error_code ignored;
    DataFolder held(fs::absolute(folder, ignored) / "", lock, error ? -1 : lockOlderFile(folder, error));
    if (error == std::errc::operation_would_block) {
        logError("Another copy of the game is using the data folder %s; close it, or name another folder with --data",
                 folder.c_str());
        return std::nullopt;
    }
    if (!error)
        error = tryWritingIn(folder);
    if (error) {
        logError("Cannot write to the data folder %s: %s", folder.c_str(), error.message().c_str());
        return std::nullopt;
    }
    return held;
}

}
