#include "platform/posix/PosixFileSystem.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <new>
#include <utility>
#include <vector>

namespace engine {

namespace {

/// Less whatever the user's umask takes away.
constexpr mode_t NEW_FILE_MODE = 0666;
/// What `writeNew` puts after the name of the file that its new one is to replace, before random letters.
constexpr std::string_view TEMPORARY_MARK = ".tmp-";
constexpr std::size_t RANDOM_LETTERS = 8;
/// Against a folder so full of such names that no new one can be found.
constexpr int NAME_TRIES = 100;
constexpr std::string_view LETTERS = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
/// What the name of the file that `tryWritingIn` makes starts with, before a random number in decimals.
constexpr std::string_view PROBE_MARK = ".probe-";
/// The least that a read makes room for beyond what a file was thought to hold.
constexpr std::size_t READ_GROWTH = std::size_t{64} << 10;

class Descriptor {
public:
    explicit Descriptor(int number) : number_(number) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { close(); }

    int get() const { return number_; }
    bool isOpen() const { return number_ >= 0; }
    bool close() { return isOpen() && ::close(std::exchange(number_, -1)) == 0; }

private:
    int number_;
};

/// Calls `transfer`, which writes, with the count of bytes done so far, until `size` are done.
template <class Transfer>
bool transferAll(std::size_t size, Transfer transfer) {
    for (std::size_t done = 0; done < size;) {
        const ssize_t count = transfer(done);
        if (count > 0) {
            done += static_cast<std::size_t>(count);
        } else if (count == 0 || errno != EINTR) {
            // Nothing more could be done, whatever the reason.
            if (count == 0)
                errno = EIO;
            return false;
        }
    }
    return true;
}

/// Whether `writeNew` would name a new file so, beside a file whose name `isOwn` takes.
bool isLeftoverOf(std::string_view name, const std::function<bool(std::string_view name)>& isOwn) {
    constexpr std::size_t SUFFIX = TEMPORARY_MARK.size() + RANDOM_LETTERS;
    if (name.size() <= SUFFIX)
        return false;
    const std::string_view suffix = name.substr(name.size() - SUFFIX);
    return suffix.starts_with(TEMPORARY_MARK) &&
           suffix.find_first_not_of(LETTERS, TEMPORARY_MARK.size()) == std::string_view::npos &&
           isOwn(name.substr(0, name.size() - SUFFIX));
}

/// The name of the file that `tryWritingIn` makes, from a random number.
std::string probeName(std::uint32_t number) {
    return std::string(PROBE_MARK) + std::to_string(number);
}

/// Whether `tryWritingIn` would name a file so: the one number that the name holds gives that name back.
bool isProbe(std::string_view name) {
    if (!name.starts_with(PROBE_MARK))
        return false;
    const std::string_view digits = name.substr(PROBE_MARK.size());
    std::uint32_t number = 0;
    const auto [end, failure] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return failure == std::errc() && end == digits.data() + digits.size() && probeName(number) == name;
}

}

PosixFileSystem::PosixFileSystem(Syncing syncing) : PosixFileSystem(syncing, std::random_device()()) {}

PosixFileSystem::PosixFileSystem(Syncing syncing, std::uint32_t seed) : syncing_(syncing), names_(seed) {}

PosixFileSystem::~PosixFileSystem() {
    if (heldFolder_ >= 0)
        ::close(heldFolder_);
}

std::error_code PosixFileSystem::holdFolder(const std::string& path) {
    const Descriptor folder(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return folder.isOpen() ? holdFolder(path, folder.get()) : std::error_code(errno, std::generic_category());
}

std::error_code PosixFileSystem::holdFolder(const std::string& path, int descriptor) {
    const int copy = ::fcntl(descriptor, F_DUPFD_CLOEXEC, 0);
    if (copy < 0)
        return {errno, std::generic_category()};
    if (heldFolder_ >= 0)
        ::close(heldFolder_);
    heldFolder_ = copy;
    heldPath_ = path;
    return {};
}

PosixFileSystem::Place PosixFileSystem::locate(const std::string& path) const {
    const bool held = heldFolder_ >= 0 && path.size() > heldPath_.size() && path.starts_with(heldPath_) &&
                      path.find('/', heldPath_.size()) == std::string::npos;
    return held ? Place{heldFolder_, path.substr(heldPath_.size()), true} : Place{AT_FDCWD, path, false};
}

std::error_code PosixFileSystem::lastError(const Place& place) const {
    const int number = errno;
    struct stat folder {};
    if (place.isHeld && number == ENOENT && ::fstat(heldFolder_, &folder) == 0 && folder.st_nlink == 0)
        return FileError::FolderDeleted;
    return {number, std::generic_category()};
}

bool PosixFileSystem::exists(const std::string& path) {
    const Place place = locate(path);
    struct stat status {};
    return ::fstatat(place.folder, place.name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0;
}

std::optional<std::string> PosixFileSystem::read(const std::string& path, std::size_t limit, std::error_code& error) {
    const Place place = locate(path);
    const int noLink = place.isHeld ? O_NOFOLLOW : 0;
    const Descriptor file(::openat(place.folder, place.name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | noLink));
    struct stat status {};
    if (!file.isOpen() && (errno == ELOOP || errno == ENXIO)) {
        // A link that is not followed, or a socket or device that cannot be opened so.
        error = FileError::NotPlain;
        return std::nullopt;
    }
    // What is not there is missing, also in a folder that has been deleted: writing there tells that.
    if (!file.isOpen() || ::fstat(file.get(), &status) != 0) {
        error = std::error_code(errno, std::generic_category());
        return std::nullopt;
    }
    if (!S_ISREG(status.st_mode)) {
        error = FileError::NotPlain;
        return std::nullopt;
    }
    // Known before anything is allocated: a sparse file may claim far more than the disk holds.
    if (static_cast<std::uintmax_t>(status.st_size) > limit) {
        error = FileError::TooLarge;
        return std::nullopt;
    }
    return readToEnd(file.get(), static_cast<std::size_t>(status.st_size), limit, error);
}

std::optional<std::string> PosixFileSystem::readToEnd(int descriptor, std::size_t expected, std::size_t limit,
                                                      std::error_code& error) {
    // The file may have grown or shrunk since its size was taken: only the end of it tells.
    const std::size_t most = limit < SIZE_MAX ? limit + 1 : limit;
    std::string bytes;
    std::size_t done = 0;
    try {
        bytes.resize(std::min(expected, most - 1) + 1);
        for (;;) {
            if (done > limit) {
                error = FileError::TooLarge;
                return std::nullopt;
            }
            if (done == bytes.size())
                bytes.resize(done + std::min(most - done, std::max(done, READ_GROWTH)));
            const ssize_t count = ::read(descriptor, &bytes[done], bytes.size() - done);
            if (count > 0) {
                done += static_cast<std::size_t>(count);
            } else if (count == 0) {
                break;
            } else if (errno != EINTR) {
                error = std::error_code(errno, std::generic_category());
                return std::nullopt;
            }
        }
    } catch (const std::bad_alloc&) {
        error = std::make_error_code(std::errc::not_enough_memory);
        return std::nullopt;
    }
    bytes.resize(done);
    error.clear();
    return bytes;
}

std::error_code PosixFileSystem::writeNew(const std::string& path, std::string_view bytes, std::string& made) {
    made.clear();
    const Place place = locate(path);
    std::uniform_int_distribution<std::size_t> letter(0, LETTERS.size() - 1);
    for (int attempt = 0; attempt < NAME_TRIES; ++attempt) {
        std::string suffix(TEMPORARY_MARK);
        for (std::size_t index = 0; index < RANDOM_LETTERS; ++index)
            suffix += LETTERS[letter(names_)];
        // Exclusive: never a file that is there already, nor one that a link would lead to.
        const std::string name = place.name + suffix;
        Descriptor file(
            ::openat(place.folder, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, NEW_FILE_MODE));
        if (!file.isOpen() && errno == EEXIST)
            continue;
        if (!file.isOpen())
            return lastError(place);
        made = path + suffix;
        const auto writeRest = [&](std::size_t done) { return ::write(file.get(), &bytes[done], bytes.size() - done); };
        if (!transferAll(bytes.size(), writeRest) || !sync(file.get()) || !file.close())
            return lastError(place);
        return {};
    }
    return std::make_error_code(std::errc::file_exists);
}

std::error_code PosixFileSystem::rename(const std::string& from, const std::string& to) {
    const Place source = locate(from);
    const Place target = locate(to);
    if (::renameat(source.folder, source.name.c_str(), target.folder, target.name.c_str()) != 0)
        return lastError(target);
    // The new name is in force whether or not its folder can be synced; some file systems refuse that.
    if (target.isHeld) {
        sync(heldFolder_);
    } else {
        const std::string folder = std::filesystem::path(to).parent_path();
        const Descriptor parent(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (parent.isOpen())
            sync(parent.get());
    }
    return {};
}

std::error_code PosixFileSystem::remove(const std::string& path) {
    const Place place = locate(path);
    return ::unlinkat(place.folder, place.name.c_str(), 0) == 0 ? std::error_code() : lastError(place);
}

std::error_code PosixFileSystem::tryWritingIn(int folder) {
    std::random_device random;
    for (int attempt = 0; attempt < NAME_TRIES; ++attempt) {
        const std::string probe = probeName(random());
        Descriptor file(
            ::openat(folder, probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, NEW_FILE_MODE));
        if (!file.isOpen() && errno == EEXIST)
            continue;
        if (!file.isOpen())
            return {errno, std::generic_category()};
        file.close();
        ::unlinkat(folder, probe.c_str(), 0);
        return {};
    }
    return std::make_error_code(std::errc::file_exists);
}

void PosixFileSystem::removeLeftovers(const std::string& folder,
                                      const std::function<bool(std::string_view name)>& isOwn) {
    const bool held = heldFolder_ >= 0 && folder == heldPath_;
    // A descriptor of its own, whose reading position no other shares.
    const int listed = held ? ::openat(heldFolder_, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC)
                            : ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* entries = listed >= 0 ? ::fdopendir(listed) : nullptr;
    if (entries == nullptr) {
        if (listed >= 0)
            ::close(listed);
        return;
    }
    std::vector<std::string> leftovers;
    for (const dirent* entry = ::readdir(entries); entry != nullptr; entry = ::readdir(entries)) {
        struct stat status {};
        if ((isLeftoverOf(entry->d_name, isOwn) || isProbe(entry->d_name)) &&
            ::fstatat(listed, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(status.st_mode))
            leftovers.emplace_back(entry->d_name);
    }
    ::closedir(entries);
    for (const std::string& name : leftovers)
        remove(folder + name);
}

bool PosixFileSystem::sync(int descriptor) const {
    return syncing_ == Syncing::Off || ::fsync(descriptor) == 0;
}

}
