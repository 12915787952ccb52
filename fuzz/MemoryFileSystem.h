#pragma once

// Files in memory, for the fuzz targets: each input is one file, and nothing reaches the disk.

#include "engine/ports/FileSystem.h"

#include <map>

class MemoryFileSystem : public engine::FileSystem {
public:
    std::map<std::string, std::string> files;
    /// What every other path holds, if anything.
    std::optional<std::string> others;

    bool exists(const std::string& path) override { return read(path).has_value(); }
    std::optional<std::string> read(const std::string& path) override {
        const auto found = files.find(path);
        return found != files.end() ? std::optional(found->second) : others;
    }
    bool writeAndSync(const std::string& path, std::string_view bytes) override {
        files[path] = bytes;
        return true;
    }
    bool rename(const std::string& from, const std::string& to) override {
        const auto found = files.find(from);
        if (found == files.end())
            return false;
        files[to] = std::move(found->second);
        files.erase(from);
        return true;
    }
    void remove(const std::string& path) override { files.erase(path); }
};
