#pragma once

#include "engine/ports/FileSystem.h"

namespace engine {

/// The machine's real files.
class PosixFileSystem : public FileSystem {
public:
    /// Tests skip the syncs, which only a power cut would miss.
    enum class Syncing { On, Off };

    explicit PosixFileSystem(Syncing syncing = Syncing::On) : syncing_(syncing) {}

    bool exists(const std::string& path) override;
    std::optional<std::string> read(const std::string& path) override;
    bool writeAndSync(const std::string& path, std::string_view bytes) override;
    bool rename(const std::string& from, const std::string& to) override;
    void remove(const std::string& path) override;

private:
    bool sync(int descriptor) const;

    Syncing syncing_;
};

}
