#pragma once

#include "engine/base/Value.h"

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class FileSystem;
class Platform;

/// Finds, reads and writes files. A name is an absolute path, or the name of one of the application's resources.
class Files {
public:
    explicit Files(Platform& platform);

    std::string getFullPath(const std::string& name) const;
    /// Ends in a slash.
    const std::string& getWritablePath() const { return writablePath_; }

    bool exists(const std::string& name) const;
    std::optional<std::string> read(const std::string& name) const;
    /// Nothing when the file cannot be read or is not a property list of a dictionary. Logs nothing.
    std::optional<ValueMap> readPropertyList(const std::string& name) const;

    /// Whatever happens, the file is afterwards wholly old or wholly new. A failure is told by `reportFailedWrites`.
    [[nodiscard]] bool write(const std::string& path, std::string_view bytes) const;
    [[nodiscard]] bool writePropertyList(const std::string& path, const ValueMap& entries) const;
    /// Logs one line of error for all the writes that have failed since the last time. The engine asks at the end of
    /// each turn, so that a save that fails, such as one on a full disk, is one line however many files it writes.
    void reportFailedWrites();

    /// Renames a file so that it is not overwritten, never over an earlier one. Gives its new path.
    std::optional<std::string> setAside(const std::string& path) const;

    /// Logs one line of error about an asset, the first time only. `kind` is a word such as "picture".
    void reportBadAsset(const char* kind, const std::string& name);

private:
    FileSystem& fileSystem_;
    std::string resourcePath_;
    std::string writablePath_;
    std::set<std::string> reported_;
    mutable std::vector<std::string> failedWrites_;
};

}
