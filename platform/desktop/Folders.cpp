#include "platform/desktop/Folders.h"

#include "engine/base/Log.h"
#include "platform/posix/PosixFileSystem.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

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

/// Locks the open file or folder for this process, without waiting for another one to let go of it.
std::error_code lockAtOnce(int descriptor) {
    return flock(descriptor, LOCK_EX | LOCK_NB) == 0 ? std::error_code()
                                                     : std::error_code(errno, std::generic_category());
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
    for (const int descriptor : {folder_, olderLock_})
        if (descriptor >= 0)
            close(descriptor);
}

// Unlike a lock file inside it, the folder cannot be deleted while it holds the saves, so deleting a file lets no
// second copy in. Older versions of the game lock the file OLDER_LOCK_FILE in the folder instead, and one may be run
// beside this one. So this one locks the file too, which keeps out an older copy that starts later and gives way to one
// that holds the file now. The file is never deleted, which would race with an older copy that has just opened it;
// where it cannot be had, the folder's own lock keeps other copies out.
std::error_code DataFolder::lock() {
    if (const std::error_code failure = lockAtOnce(folder_); failure == std::errc::operation_would_block)
        return failure;
    else if (failure)
        logError("The data folder %s cannot be locked (%s), so another copy of the game could write over this one's "
                 "progress",
                 path_.c_str(), failure.message().c_str());

    constexpr int FLAGS = O_NOFOLLOW | O_CLOEXEC;
    olderLock_ = openat(folder_, OLDER_LOCK_FILE, O_RDWR | O_CREAT | FLAGS, NEW_FILE_MODE);
    // Another user's lock file can still be locked through a descriptor that only reads.
    if (olderLock_ < 0 && errno == EACCES)
        olderLock_ = openat(folder_, OLDER_LOCK_FILE, O_RDONLY | FLAGS);
    if (olderLock_ < 0)
        return {};
    const std::error_code failure = lockAtOnce(olderLock_);
    if (failure)
        close(std::exchange(olderLock_, -1));
    return failure == std::errc::operation_would_block ? failure : std::error_code();
}

std::optional<DataFolder> prepareDataFolder(const std::string& wish) {
    const fs::path folder = wish.empty() ? getDefaultDataFolder() : fs::path(wish);
    if (folder.empty()) {
        logError("There is no home directory to save in; name a folder with --data");
        return std::nullopt;
    }
    std::error_code error;
    fs::create_directories(folder, error);
    const int descriptor = error ? -1 : open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (!error && descriptor < 0)
        error = {errno, std::generic_category()};
    if (error) {
        logError("Cannot write to the data folder %s: %s", folder.c_str(), error.message().c_str());
        return std::nullopt;
    }
    std::error_code ignored;
    DataFolder held(fs::absolute(folder, ignored) / "", descriptor);
    // Before the probe, so that a second copy changes nothing in the folder.
    if (held.lock() == std::errc::operation_would_block) {
        logError("Another copy of the game is using the data folder %s; close it, or name another folder with --data",
                 folder.c_str());
        return std::nullopt;
    }
    if (const std::error_code failure = PosixFileSystem::tryWritingIn(descriptor)) {
        logError("Cannot write to the data folder %s: %s", folder.c_str(), failure.message().c_str());
        return std::nullopt;
    }
    return held;
}

}
