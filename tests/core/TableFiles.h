/*
 * Puts tables held in memory in the place of resource files, so that a test decides what the game
 * reads. The file name alone is compared, so the folder of the path does not matter.
 */
#pragma once

#include "platform/posix/PosixFileSystem.h"

#include <filesystem>
#include <map>
#include <string>

/// The real files, but for the resources of these names, which hold these bytes.
class TableFiles final : public engine::PosixFileSystem {
public:
    explicit TableFiles(std::map<std::string, std::string> tables)
        : PosixFileSystem(Syncing::Off), tables_(std::move(tables)) {}

    std::optional<std::string> read(const std::string& path, std::size_t limit, std::error_code& error) override {
        const auto found = tables_.find(std::filesystem::path(path).filename());
        if (found == tables_.end())
            return PosixFileSystem::read(path, limit, error);
        // An error left from an earlier read must not make this one look failed.
        error.clear();
        return found->second;
    }

private:
    std::map<std::string, std::string> tables_;
};
