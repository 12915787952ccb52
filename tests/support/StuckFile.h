#pragma once

#include "platform/posix/PosixFileSystem.h"

#include <filesystem>
#include <string>

/// The real files, in which the file of one name, in any folder, can be neither moved nor removed while `stuck` says
/// so. It can still be written.
class StuckFile final : public engine::PosixFileSystem {
public:
    explicit StuckFile(std::string name) : PosixFileSystem(Syncing::Off), name_(std::move(name)) {}

    std::error_code rename(const std::string& from, const std::string& to) override {
        return isStuck(from) ? busy() : PosixFileSystem::rename(from, to);
    }
    std::error_code remove(const std::string& path) override {
        return isStuck(path) ? busy() : PosixFileSystem::remove(path);
    }

    bool stuck = true;

private:
    static std::error_code busy() { return std::make_error_code(std::errc::device_or_resource_busy); }
    bool isStuck(const std::string& path) const { return stuck && std::filesystem::path(path).filename() == name_; }

    std::string name_;
};
