#pragma once

#include "engine/base/Value.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace engine {

class FileSystem;
class Platform;

/// Finds, reads and writes files. A name is an absolute path, or the name of one of the application's resources.
class Files {
public:
    /// A whole file that is to replace the one at the path.
    struct Replacement {
        std::string path;
        std::string bytes;
    };

    /// Lies in the writable folder while a change of several of its files is under way.
    static constexpr const char* JOURNAL_NAME = "journal.plist";

    /// Before anything is read, finishes or undoes a change of several files that a run left half done, and removes
    /// what it left behind.
    explicit Files(Platform& platform);

    std::string getFullPath(const std::string& name) const;
    /// Ends in a slash.
    const std::string& getWritablePath() const { return writablePath_; }

    bool exists(const std::string& name) const;
    std::optional<std::string> read(const std::string& name) const;
    /// Nothing when the file cannot be read or is not a property list of a dictionary. Logs nothing.
    std::optional<ValueMap> readPropertyList(const std::string& name) const;

    /// Whatever happens, the file is afterwards wholly old or wholly new. A failure is told by `reportFailedWrites`.
    /// Only files directly in the writable folder are written.
    [[nodiscard]] bool write(const std::string& path, std::string_view bytes);
    [[nodiscard]] bool writePropertyList(const std::string& path, const ValueMap& entries);
    /// Whatever happens, also when the process dies on the way, the next start finds each of the files new, or each
    /// of them as it was. Only files directly in the writable folder can be written so.
    [[nodiscard]] bool writeTogether(const std::vector<Replacement>& files);
    /// Logs one line of error for the writes that have failed since the last time, with their causes. A file that
    /// fails again for the same cause is not told again until it has been written. The engine asks at the end of each
    /// turn, so that a save that fails, such as one on a full disk, is one line however many files it writes.
    void reportFailedWrites();

    /// Renames a file so that it is not overwritten, never over an earlier one. Gives its new path.
    std::optional<std::string> setAside(const std::string& path) const;
    /// Copies a file to the name that `setAside` would give it, through a new file, and leaves the file as it is. Gives
    /// the copy's path in `kept`, also when the copy cannot be made.
    [[nodiscard]] std::error_code keepCopy(const std::string& path, std::string& kept);

    /// Logs one line of error about an asset, the first time only. `kind` is a word such as "picture".
    void reportBadAsset(const char* kind, const std::string& name);

private:
    /// One file of a change that the journal records: what it is to hold, and what it held before, if it was there.
    struct Entry {
        std::string name;
        std::string bytes;
        std::optional<std::string> before;
    };

    std::string pathOf(const std::string& name) const { return writablePath_ + name; }
    std::string getJournalPath() const { return pathOf(JOURNAL_NAME); }
    /// Replaces one file through a new one beside it.
    std::error_code replace(const std::string& path, std::string_view bytes);
    /// Gives each file what it held before the change; the first cause of a failure, if any.
    std::error_code undo(const std::vector<Entry>& entries, std::size_t count);
    std::error_code writeJournal(const std::vector<Entry>& entries);
    /// Removes the journal of a change that is finished or undone. Until that succeeds, every write goes through one.
    void closeJournal();
    void finishInterruptedChange();
    void noteWritten(const std::string& path, std::error_code error);

    FileSystem& fileSystem_;
    std::string resourcePath_;
    std::string writablePath_;
    std::set<std::string> reported_;
    /// The files of a change that could be neither made nor undone, whose journal finishes it at the next start: each
    /// later write takes them in, and undoes them with its own files if it fails.
    std::vector<Entry> unfinished_;
    /// A journal of a change that is over lies in the folder: each later write goes through a journal of its own.
    bool journalLeft_ = false;
    bool journalAwaitsSettingAside_ = false;
    /// Told once until the journal is removed.
    std::error_code journalRemovalError_;
    /// The cause told of each file that cannot be written, until it is written.
    std::map<std::string, std::error_code> failing_;
    /// What is still to be told, in order.
    std::vector<std::pair<std::string, std::error_code>> failedWrites_;
};

}
