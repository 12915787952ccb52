/*
 * Answers file calls from a map of paths to bytes. `exists` relies on `read`, which also knows the
 * fallback content, while the other calls see only the map. `writeNew` stores bytes under a
 * temporary name, and `rename` can then put them in their final place.
 */
#pragma once

// Files in memory, for the fuzz targets: each input is one file, and nothing reaches the disk.

#include "engine/ports/FileSystem.h"

#include <map>
#include <string>
#include <string_view>

class MemoryFileSystem : public engine::FileSystem {
public:
    /// The targets' writable folder.
    static constexpr std::string_view WRITABLE_FOLDER = "/fuzz/saves/";

    std::map<std::string, std::string> files;
    /// What every other path outside the writable folder holds, if anything.
    std::optional<std::string> others;

    // Without a size limit, a read can fail only because there is nothing at the path.
    bool exists(const std::string& path) override {
        std::error_code error;
        return read(path, std::string::npos, error).has_value();
    }
    // The map comes first. A path missing from it has no content in the writable folder, even when
    // `others` is set, so a save exists only once it is in `files`.
    std::optional<std::string> read(const std::string& path, std::size_t limit, std::error_code& error) override {
        const auto found = files.find(path);
        const std::optional<std::string> bytes = found != files.end()                ? found->second
                                                 : path.starts_with(WRITABLE_FOLDER) ? std::nullopt
                                                                                     : others;
        // A file of exactly `limit` bytes still passes. One that is too large gives no bytes at
        // all, not a part of them.
        error = !bytes                  ? std::make_error_code(std::errc::no_such_file_or_directory)
                : bytes->size() > limit ? engine::FileError::TooLarge
                                        : std::error_code();
        return error ? std::nullopt : bytes;
    }
    // A path is only a key, so there is no folder to hold.
    std::error_code holdFolder(const std::string&) override { return {}; }
    std::error_code writeNew(const std::string& path, std::string_view bytes, std::string& made) override {
        // The counter is shared by all paths and only goes up, so writing "a" twice makes
        // "a.tmp-1" and "a.tmp-2". The caller learns the name through `made`.
        made = path + ".tmp-" + std::to_string(++made_);
        files[made] = bytes;
        return {};
    }
    std::error_code rename(const std::string& from, const std::string& to) override {
        const auto found = files.find(from);
        if (found == files.end())
            return std::make_error_code(std::errc::no_such_file_or_directory);
        // Replaces a file that is already at `to`. Inserting a key leaves `found` valid, as map
        // iterators survive that.
        files[to] = std::move(found->second);
        files.erase(from);
        return {};
    }
    std::error_code remove(const std::string& path) override {
        // A path that is only answered from `others` counts as missing here.
        return files.erase(path) > 0 ? std::error_code() : std::make_error_code(std::errc::no_such_file_or_directory);
    }
    // Temporary files that were not renamed stay in the map.
    void removeLeftovers(const std::string&, const std::function<bool(std::string_view)>&) override {}

private:
    int made_ = 0;
};
