#pragma once

// The two folders that the game needs. Each function gives an absolute path that ends in a slash, the data folder's
// with its lock, or nothing after one line of error.

#include <optional>
#include <string>
#include <system_error>
#include <utility>

namespace engine {

/// The data folder, which no other copy of the game can take while this lives. The lock is on the folder itself, so
/// deleting a file in it frees nothing, and the system lets go of it when the process dies.
class DataFolder {
public:
    /// Takes over the descriptor of the folder.
    DataFolder(std::string path, int folder) : path_(std::move(path)), folder_(folder) {}
    DataFolder(DataFolder&& other) noexcept
        : path_(std::move(other.path_)), folder_(std::exchange(other.folder_, -1)),
          olderLock_(std::exchange(other.olderLock_, -1)) {}
    DataFolder& operator=(DataFolder&&) = delete;
    ~DataFolder();

    const std::string& getPath() const { return path_; }
    /// Of the folder itself, which the game writes its files through: they go where it goes, and into no other folder
    /// that takes its place.
    int getDescriptor() const { return folder_; }

    /// Locks the folder, and the file that older versions of the game lock, without waiting. Gives
    /// `operation_would_block` when another copy holds either. Where there can be no lock, the game goes on, after a
    /// line that says so.
    std::error_code lock();

private:
    std::string path_;
    /// A descriptor of the folder itself, which holds an advisory lock on it where the file system keeps them.
    int folder_;
    /// A descriptor of the file that older versions of the game lock instead, locked, or -1 where it cannot be had.
    int olderLock_ = -1;
};

/// "Resources", beside the library that holds this code.
std::optional<std::string> findResourceFolder();
/// Creates the folder if need be, keeps it from other copies, and proves that it can be written. Without a wish it is
/// in the user's data directory.
std::optional<DataFolder> prepareDataFolder(const std::string& wish);

}
