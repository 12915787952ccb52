#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The few file operations from which the engine builds its reads and its atomic writes.
class FileSystem {
public:
    virtual ~FileSystem() = default;

    virtual bool exists(const std::string& path) = 0;
    virtual std::optional<std::string> read(const std::string& path) = 0;
    /// Creates or truncates the file. True only when all the bytes have reached the disk.
    virtual bool writeAndSync(const std::string& path, std::string_view bytes) = 0;
    /// Replaces `to` in one step, durably.
    virtual bool rename(const std::string& from, const std::string& to) = 0;
    virtual void remove(const std::string& path) = 0;
};

}
