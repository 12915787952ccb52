#pragma once

#include "engine/base/Value.h"
#include "engine/io/Journal.h"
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
    /// The most that a save holds, measured as the game would write it: a file of the writable folder that holds more
    /// is damaged, and is kept aside. The game's saves hold a few kilobytes: a thousand times that leaves room for what
    /// a later version, or another program, may keep in them, and is read in a moment. Measured so, and not on the
    /// disk, a save that the start takes in can always be written back, however compact it was; and with each entry of
    /// the game's own at its widest (see `loadPropertyList`), what play writes of it is taken in again.
    static constexpr std::size_t MAX_SAVE_SIZE = std::size_t{1} << 20;
    /// What play adds to a file that the start took in and that is measured as it is, such as the key-value store:
    /// the game's own entries, a few dozen numbers, which take a few kilobytes as it writes them.
    static constexpr std::size_t ROOM_FOR_PLAY = std::size_t{64} << 10;
    /// The most that the game writes into a file of the writable folder, and so the most that it reads from one. A
    /// larger file is damaged, and is not even read.
    static constexpr std::size_t MAX_WRITTEN_SIZE = MAX_SAVE_SIZE + ROOM_FOR_PLAY;
    /// The most that a resource holds: the largest, a piece of music, is a few megabytes.
    static constexpr std::size_t MAX_RESOURCE_SIZE = std::size_t{256} << 20;

    /// `together` names the files of the writable folder that may be written in one change of several: they alone,
    /// and copies kept beside them, can be named by a journal. `readAtStart` names the others that the start reads.
    /// Before anything is changed, reads each of these files once, and the journal; one that cannot be read now, for
    /// a passing cause, ends the start (`stopStart`). Else finishes or undoes a change that a run left half done, and
    /// removes what it left behind. Until `endStart`, a read of one of these files gives what the start found in it,
    /// and what was changed since through this.
    explicit Files(Platform& platform, std::vector<std::string> together = {},
                   std::vector<std::string> readAtStart = {});
    /// The start has read what it needs: from now on every read goes to the disk.
    void endStart() { atStart_.clear(); }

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
    /// A save of the writable folder is measured as the game would write it. `ownEntries` holds each entry that the
    /// game writes into it, at the widest that it writes it: the file is measured with each of those at least so
    /// wide, there or not, so that no write of the game takes it past what was measured, and it is taken in again.
    Contents loadPropertyList(const std::string& name, const ValueMap& ownEntries = {}) const;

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

    /// Renames a file to the first name that `keptName` gives that nothing has, nor a change under way is to put a file
    /// at, so that it is not written over. Gives its new path.
    std::optional<std::string> setAside(const std::string& path);
    /// Where `keepCopies` kept the files, or would have.
    struct Copies {
        /// One for each file, at one number, also when there is no file to copy.
        std::vector<std::string> paths;
        std::error_code error;
        /// The file whose own fault stops the copies, if one does.
        std::string culprit;
    };
    /// Copies files written together, each as the game plays from it, to the kept names of the first number that is
    /// free for each of them, in one change, and leaves the files as they are. A number whose copies hold just that
    /// already, as when a start was killed once they were made, is taken as it is. A copy that cannot be read now may
    /// be one such: nothing is copied, and its cause is given.
    [[nodiscard]] Copies keepCopies(const std::vector<std::string>& paths);

    /// Logs one line of error about an asset, the first time only. `kind` is a word such as "picture".
    void reportBadAsset(const char* kind, const std::string& name);

private:
    using Entry = JournalEntry;
    /// What a change of several files came to.
    struct Outcome {
        std::error_code error;
        /// The file whose own fault stops the change, if one does.
        std::string culprit;
        /// Each file of the change, with those of an unfinished one that it carried.
        std::vector<std::string> paths;
    };

    std::string pathOf(const std::string& name) const { return writablePath_ + name; }
    std::string getJournalPath() const { return pathOf(JOURNAL_NAME); }
    /// The name in the writable folder, or nothing for a path elsewhere or not directly in it.
    std::optional<std::string> nameOf(const std::string& path) const;
    std::size_t getLimit(const std::string& path) const;
    /// Whether the game writes a file of that name, or a copy of one kept beside it.
    bool isOwn(std::string_view name) const;
    /// What an unfinished change is to put at the path, if it is one of its files.
    const Entry* findUnfinished(const std::string& path) const;
    /// What the start found at the path, if it is one of its files, or else what the disk holds there now.
    Read look(const std::string& path) const;
    /// What the path holds after a change that this made there: nothing once it has been moved or removed.
    void noteChange(const std::string& path, std::optional<std::string_view> bytes);
    /// Makes way for a new file at the path, where a read found that: what the game cannot have written there is kept
    /// under another name. Gives the cause that stops the replacement; a read that failed for a passing cause is one.
    std::error_code makeWay(const std::string& path, const Read& found);
    /// The same after a read of the disk, whose bytes are given in `held`.
    std::error_code makeWay(const std::string& path, std::optional<std::string>* held = nullptr);
    /// Puts a new file in the path's place, through a new one beside it.
    std::error_code place(const std::string& path, std::string_view bytes);
    std::error_code replace(const std::string& path, std::string_view bytes);
    /// Writes the files in one change, and notes each that is written; `writeTogether` tells what fails.
    Outcome change(const std::vector<Replacement>& files);
    /// Gives each file what it held before the change; the first cause of a failure, if any.
    std::error_code undo(const std::vector<Entry>& entries, std::size_t count);
    /// `isJournals` tells whether a failure is the journal's own, which lies there and cannot be read or moved.
    std::error_code writeJournal(const std::vector<Entry>& entries, bool& isJournals);
    /// Removes the journal of a change that is finished or undone. Until that succeeds, every write goes through one.
    void closeJournal();
    /// Finishes the change that the journal of the last run tells of, from what its files were found to hold.
    void finishInterruptedChange(const std::vector<Entry>& entries, const std::vector<Read>& found);
    void setJournalAside(const std::string& reason);
    /// The first number from 1 on at which `isFree` holds for the kept name of each of the paths, given with its index.
    template <class IsFree>
    int findKeptNumber(const std::vector<std::string>& paths, IsFree isFree) const;
    void noteWritten(const std::string& path, std::error_code error);

    /// Names the paths of a change's files while it is under way.
    class ChangeUnderWay {
    public:
        ChangeUnderWay(Files& files, const std::vector<Entry>& entries) : files_(files) {
            for (const Entry& entry : entries)
                files_.changing_.push_back(files_.pathOf(entry.name));
        }
        ChangeUnderWay(const ChangeUnderWay&) = delete;
        ChangeUnderWay& operator=(const ChangeUnderWay&) = delete;
        ~ChangeUnderWay() { files_.changing_.clear(); }

    private:
        Files& files_;
    };

    FileSystem& fileSystem_;
    std::string resourcePath_;
    std::string writablePath_;
    std::vector<std::string> together_;
    Journal journal_;
    /// The files that the start reads, the journal among them.
    std::vector<std::string> startFiles_;
    /// What the start found in each of them, by name, kept up with what this has changed since, until `endStart`.
    std::map<std::string, Read> atStart_;
    bool stopped_ = false;
    std::set<std::string> reported_;
    /// The paths of the files of the change under way, which no file set aside may take.
    std::vector<std::string> changing_;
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
