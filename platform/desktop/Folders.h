#pragma once

// The two folders that the game needs. Each function gives an absolute path that ends in a slash, the data folder's
// with its lock, or nothing after one line of error.

#include <optional>
#include <string>
#include <utility>

namespace engine {

/// The data folder, which no other copy of the game can take while this lives. The system lets go of it when the
/// process dies.
class DataFolder {
public:
    DataFolder(std::string path, int lock) : path_(std::move(path)), lock_(lock) {}
    DataFolder(DataFolder&& other) noexcept : path_(std::move(other.path_)), lock_(std::exchange(other.lock_, -1)) {}
    DataFolder& operator=(DataFolder&&) = delete;
    ~DataFolder();

    const std::string& getPath() const { return path_; }

private:
    std::string path_;
    /// A descriptor of the lock file, which holds an advisory lock on it.
    int lock_;
};

/// "Resources", beside the library that holds this code.
std::optional<std::string> findResourceFolder();
/// Creates the folder if need be, keeps it from other copies, and proves that it can be written. Without a wish it is
/// in the user's data directory.
std::optional<DataFolder> prepareDataFolder(const std::string& wish);

}
