#pragma once

// The two folders that the game needs. Each function gives an absolute path that ends in a slash, the data folder's
// with its lock, or nothing after one line of error.

#include <optional>
#include <string>
#include <utility>

namespace engine {

/// The data folder, which no other copy of the game can take while this lives. The lock is on the folder itself, so
/// deleting a file in it frees nothing, and the system lets go of it when the process dies.
class DataFolder {
public:
    DataFolder(std::string path, int lock, int olderLock)
        : path_(std::move(path)), lock_(lock), olderLock_(olderLock) {}
    DataFolder(DataFolder&& other) noexcept
        : path_(std::move(other.path_)), lock_(std::exchange(other.lock_, -1)),
          olderLock_(std::exchange(other.olderLock_, -1)) {}
    DataFolder& operator=(DataFolder&&) = delete;
    ~DataFolder();

    const std::string& getPath() const { return path_; }

private:
    std::string path_;
    /// A descriptor of the folder itself, which holds an advisory lock on it, or -1 where the file system keeps none.
    int lock_;
    /// A descriptor of the file that older versions of the game lock instead, locked, or -1 where it cannot be had.
    int olderLock_;
};

/// "Resources", beside the library that holds this code.
std::optional<std::string> findResourceFolder();
/// Creates the folder if need be, keeps it from other copies, and proves that it can be written. Without a wish it is
/// in the user's data directory.
std::optional<DataFolder> prepareDataFolder(const std::string& wish);

}
