#pragma once

// The journal of a change of several files: what each of them is to hold, and what it held before. It lies in the
// writable folder while the change is under way, so that the next start can finish it, or undo it. This is its form
// and its checksum, and the rules by which one is believed; it knows nothing of the disk.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// One file of a change: its name in the writable folder, what it is to hold, and what it held before, which is
/// nothing when there was no file.
struct JournalEntry {
    std::string name;
    std::string bytes;
    std::optional<std::string> before;

    bool operator==(const JournalEntry&) const = default;
};

/// The change that a journal tells of, or why it cannot be believed.
struct JournalReading {
    std::optional<std::vector<JournalEntry>> entries;
    std::string reason;
};

class Journal {
public:
    /// A journal names only the files in `together`, which are written in one change, and the copies kept beside
    /// them, and holds no more than `maxFileSize` for any of them.
    Journal(std::vector<std::string> together, std::size_t maxFileSize);

    bool mayName(std::string_view name) const;
    /// The most files that one change holds: each file written together, and a kept copy of each.
    std::size_t getMaxFiles() const { return 2 * together_.size(); }
    /// The most bytes that a journal of the largest change holds, with each file at its largest, new and as it was.
    std::size_t getSizeLimit() const;

    /// A property list of the entries, in order, with their checksum.
    static std::string write(const std::vector<JournalEntry>& entries);
    /// Believes a journal only when its checksum holds, and it names nothing but what it may, each once, with no
    /// more for a file than `maxFileSize`. A journal of an earlier build, which has no checksum, is believed only
    /// where each file that it would put in place, or back, is a property list, as the files written together are.
    JournalReading read(std::string_view bytes) const;

private:
    std::vector<std::string> together_;
    std::size_t maxFileSize_;
};

}
