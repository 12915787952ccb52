#pragma once

#include "engine/base/Value.h"
#include "engine/ports/FileSystem.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace engine {

class Platform;

/// Finds, reads and writes files. A name is an absolute path, or the name of one of the application's resources.
class Files {
public:
    /// A whole file that is to replace the one at the path.
    struct Replacement {
        std::string path;
        std::string bytes;
    };

    /// What a read found: the bytes, or why there are none. `no_such_file_or_directory` means that nothing is there;
    /// `isDamage` tells a file that can never be the one looked for from one that is unread for a passing cause.
    struct Read {
        std::optional<std::string> bytes;
        std::error_code error;
    };
    /// The same for a property list of a dictionary. A whole file that holds none is `FileError::Damaged`.
    struct Contents {
        std::optional<ValueMap> entries;
        std::error_code error;
    };

    /// Lies in the writable folder while a change of several of its files is under way.
    static constexpr const char* JOURNAL_NAME = "journal.plist";
    /// The most that a file of the writable folder holds. The game's saves hold a few kilobytes: a thousand times
    /// that leaves room for what a later version may keep in them, and is read in a moment. A larger file is taken as
    /// damaged, unread, and is never written.
    static constexpr std::size_t MAX_SAVE_SIZE = std::size_t{1} << 20;
    /// The most that a resource holds: the largest, a piece of music, is a few megabytes.
    static constexpr std::size_t MAX_RESOURCE_SIZE = std::size_t{256} << 20;

    /// `together` names the files of the writable folder that may be written in one change of several: they alone can
    /// be named by a journal. Before anything is read, finishes or undoes a change that a run left half done, and
    /// removes what it left behind.
    explicit Files(Platform& platform, std::vector<std::string> together = {});

    std::string getFullPath(const std::string& name) const;
    /// Ends in a slash.
    const std::string& getWritablePath() const { return writablePath_; }

    /// A file of a change that is neither finished nor undone is there, and reads as what the change is to put there.
    bool exists(const std::string& name) const;
    /// Nothing when the file cannot be read, whatever the cause. Logs nothing.
    std::optional<std::string> read(const std::string& name) const;
    Read readWithCause(const std::string& name) const;
    /// Nothing when the file cannot be read or is not a property list of a dictionary. Logs nothing.
    std::optional<ValueMap> readPropertyList(const std::string& name) const;
    Contents loadPropertyList(const std::string& name) const;

    /// Ends the start, because the file, which it must read, cannot be read now for that cause: logs one line, and
    /// from then on writes, moves and removes nothing, so that the next start, once the cause has gone, plays on.
    void stopStart(const std::string& path, std::error_code cause);
    bool hasStopped() const { return stopped_; }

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
    /// The name in the writable folder, or nothing for a path elsewhere or not directly in it.
    std::optional<std::string> nameOf(const std::string& path) const;
    std::size_t getLimit(const std::string& path) const;
    /// What an unfinished change is to put at the path, if it is one of its files.
    const Entry* findUnfinished(const std::string& path) const;
    /// Makes way for a new file at the path: what the game cannot have written there is kept under another name.
    /// Gives what the path held, or the cause that stops its replacement; a read that fails for a passing cause is one.
    std::error_code makeWay(const std::string& path, std::optional<std::string>* held = nullptr);
    /// Replaces one file through a new one beside it.
    std::error_code replace(const std::string& path, std::string_view bytes);
    /// Gives each file what it held before the change; the first cause of a failure, if any.
    std::error_code undo(const std::vector<Entry>& entries, std::size_t count);
    /// `isJournals` tells whether a failure is the journal's own, which lies there and cannot be read or moved.
    std::error_code writeJournal(const std::vector<Entry>& entries, bool& isJournals);
    static std::string checksumOf(const std::vector<Entry>& entries);
    /// The change that the journal's bytes tell of, or the reason why they cannot be believed.
    std::optional<std::vector<Entry>> parseJournal(const std::string& bytes, std::string& reason) const;
    /// Removes the journal of a change that is finished or undone. Until that succeeds, every write goes through one.
    void closeJournal();
    void finishInterruptedChange();
    void noteWritten(const std::string& path, std::error_code error);

    FileSystem& fileSystem_;
    std::string resourcePath_;
    std::string writablePath_;
    std::vector<std::string> together_;
    std::size_t journalLimit_;
    bool stopped_ = false;
    std::set<std::string> reported_;
    /// The files of a change that could be neither made nor undone, whose journal finishes it at the next start: each
    /// later write takes them in, and if it fails, they stay unfinished with its own files.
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
