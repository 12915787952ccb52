#pragma once

#include "platform/posix/PosixFileSystem.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace engine {

/// The real files, which can be told to fail one operation, or to stop at one as a killed process does. Only the
/// operations that change the disk count: each write, each sync, each rename and each removal, from 1 after the call
/// that arms the fault. Apart from that, the disk can be full, and a file can refuse to be replaced, as one that is
/// immutable does, and a file can fail to be read for a passing cause.
class FaultyFileSystem final : public PosixFileSystem {
public:
    /// `FailOnward` fails that operation and every later one, as a disk that fills up there.
    enum class Fault { None, Fail, FailOnward, Kill };

    FaultyFileSystem() : PosixFileSystem(Syncing::Off) {}
    /// Names its new files as a PosixFileSystem with this seed does.
    explicit FaultyFileSystem(std::uint32_t seed) : PosixFileSystem(Syncing::Off, seed) {}

    /// Counts from now on; `Fault::None` only counts.
    void arm(Fault fault, int operation);
    int getOperationCount() const { return count_; }
    /// After a kill, nothing reaches the disk any more.
    bool isDead() const { return dead_; }
    /// Each file that a rename put in place, with the bytes that it held, in order.
    const std::vector<std::pair<std::string, std::string>>& getPlacedFiles() const { return placed_; }

    /// No new file can be written.
    void setFull(bool full) { full_ = full; }
    /// The file of that name, in any folder, can be neither made, replaced nor removed.
    void refuse(const std::string& name) { refused_.insert(name); }
    void stopRefusing() { refused_.clear(); }
    /// Every read of the file of that name, in any folder, fails for that cause, as when the disk cannot be read or
    /// the process has too few descriptors left, until it is told otherwise.
    void failReading(const std::string& name, std::error_code cause) { unreadable_[name] = {cause, std::nullopt}; }
    /// Only the read of the file of that name that comes `which`-th from now, from 1, fails, once.
    void failOneRead(const std::string& name, std::error_code cause, int which) { unreadable_[name] = {cause, which}; }
    void stopFailingReads() { unreadable_.clear(); }

    std::optional<std::string> read(const std::string& path, std::size_t limit, std::error_code& error) override;

    std::error_code writeNew(const std::string& path, std::string_view bytes, std::string& made) override;
    std::error_code rename(const std::string& from, const std::string& to) override;
    std::error_code remove(const std::string& path) override;

private:
    enum class Outcome { Done, Failed, Killed };

    /// Counts one operation and says what becomes of it.
    Outcome next();
    /// What is on the disk when an operation that writes these bytes is cut short.
    void writeTorn(const std::string& path, std::string_view bytes, std::string& made);
    bool isRefused(const std::string& path);

    Fault fault_ = Fault::None;
    int target_ = 0;
    int count_ = 0;
    bool dead_ = false;
    bool full_ = false;
    std::set<std::string> refused_;
    struct Unreadable {
        std::error_code cause;
        /// The reads to go until the one that fails, that one included; nothing when every read fails.
        std::optional<int> reads;
    };
    std::map<std::string, Unreadable> unreadable_;
    std::vector<std::pair<std::string, std::string>> placed_;
};

}
