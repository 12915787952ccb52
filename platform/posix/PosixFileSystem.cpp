#include "platform/posix/PosixFileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <utility>

namespace engine {

namespace {

/// Less whatever the user's umask takes away.
constexpr mode_t NEW_FILE_MODE = 0666;

class Descriptor {
public:
    Descriptor(const std::string& path, int flags) : number_(::open(path.c_str(), flags | O_CLOEXEC, NEW_FILE_MODE)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { close(); }

    int get() const { return number_; }
    bool isOpen() const { return number_ >= 0; }
    bool close() { return isOpen() && ::close(std::exchange(number_, -1)) == 0; }

private:
    int number_;
};

/// Calls `transfer` with the count of bytes done so far, until `size` are done.
template <class Transfer>
bool transferAll(std::size_t size, Transfer transfer) {
    for (std::size_t done = 0; done < size;) {
        const ssize_t count = transfer(done);
        if (count > 0)
            done += static_cast<std::size_t>(count);
        else if (count == 0 || errno != EINTR)
            return false;
    }
    return true;
}

}

bool PosixFileSystem::exists(const std::string& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0;
}

std::optional<std::string> PosixFileSystem::read(const std::string& path) {
    const Descriptor file(path, O_RDONLY);
    struct stat status {};
    if (!file.isOpen() || ::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    std::string bytes(static_cast<std::size_t>(status.st_size), '\0');
    const auto readRest = [&](std::size_t done) { return ::read(file.get(), &bytes[done], bytes.size() - done); };
    if (!transferAll(bytes.size(), readRest))
        return std::nullopt;
    return bytes;
}

bool PosixFileSystem::writeAndSync(const std::string& path, std::string_view bytes) {
    Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
    const auto writeRest = [&](std::size_t done) { return ::write(file.get(), &bytes[done], bytes.size() - done); };
    return file.isOpen() && transferAll(bytes.size(), writeRest) && sync(file.get()) && file.close();
}

bool PosixFileSystem::rename(const std::string& from, const std::string& to) {
    if (std::rename(from.c_str(), to.c_str()) != 0)
        return false;
    // The new name is in force whether or not its folder can be synced; some file systems refuse that.
    const Descriptor folder(std::filesystem::path(to).parent_path(), O_RDONLY | O_DIRECTORY);
    if (folder.isOpen())
        sync(folder.get());
    return true;
}

void PosixFileSystem::remove(const std::string& path) {
    ::unlink(path.c_str());
}

bool PosixFileSystem::sync(int descriptor) const {
    return syncing_ == Syncing::Off || ::fsync(descriptor) == 0;
}

}
