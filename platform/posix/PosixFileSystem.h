#pragma once

#include "engine/ports/FileSystem.h"

#include <cstdint>
#include <random>

namespace engine {

/// The machine's real files.
class PosixFileSystem : public FileSystem {
public:
    /// Tests skip the syncs, which only a power cut would miss.
    enum class Syncing { On, Off };

    explicit PosixFileSystem(Syncing syncing = Syncing::On);
    /// Draws the names of its new files from this seed, so that a test can tell them beforehand.
    PosixFileSystem(Syncing syncing, std::uint32_t seed);
    PosixFileSystem(const PosixFileSystem&) = delete;
    PosixFileSystem& operator=(const PosixFileSystem&) = delete;
    ~PosixFileSystem() override;

    std::error_code holdFolder(const std::string& path) override;
    /// Holds the folder of this open descriptor under that path, through a copy of the descriptor.
    std::error_code holdFolder(const std::string& path, int descriptor);

    bool exists(const std::string& path) override;
    std::optional<std::string> read(const std::string& path, std::size_t limit, std::error_code& error) override;
    std::error_code writeNew(const std::string& path, std::string_view bytes, std::string& made) override;
    std::error_code rename(const std::string& from, const std::string& to) override;
    std::error_code remove(const std::string& path) override;
    void removeLeftovers(const std::string& folder, const std::function<bool(std::string_view name)>& isOwn) override;

    /// The bytes from the descriptor's position to its end, however many fewer or more than the `expected` that its
    /// size told, if there are no more than `limit`. Else nothing, and `error` says why: `FileError::TooLarge`, or the
    /// system's cause. No more than `limit` and one byte is ever held, to tell a file that grew past it.
    static std::optional<std::string> readToEnd(int descriptor, std::size_t expected, std::size_t limit,
                                                std::error_code& error);

    /// Whether the folder of this open descriptor takes new files: permissions do not tell, for they say nothing of
    /// root, or of a read-only disk. Makes and removes a file under a name that nothing has, never through a link;
    /// `removeLeftovers` removes one that a run left.
    static std::error_code tryWritingIn(int folder);

private:
    /// Where a path lies: a name in a folder that is open, or a path from the working folder.
    struct Place {
        int folder;
        std::string name;
        bool isHeld;
    };

    Place locate(const std::string& path) const;
    /// The cause of the last call's failure, told apart when the held folder is gone.
    std::error_code lastError(const Place& place) const;
    bool sync(int descriptor) const;

    Syncing syncing_;
    std::string heldPath_;
    int heldFolder_ = -1;
    std::minstd_rand names_;
};

}
