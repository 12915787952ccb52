#pragma once

#include "platform/posix/PosixFileSystem.h"

#include <string>
#include <utility>
#include <vector>

namespace engine {

/// The real files, which can be told to fail one operation, or to stop at one as a killed process does. Only the
/// operations that change the disk count: each write, each sync, each rename and each removal, from 1 after the call
/// that arms the fault.
class FaultyFileSystem final : public PosixFileSystem {
public:
    enum class Fault { None, Fail, Kill };

    FaultyFileSystem() : PosixFileSystem(Syncing::Off) {}

    /// Counts from now on; `Fault::None` only counts.
    void arm(Fault fault, int operation);
    int getOperationCount() const { return count_; }
    /// After a kill, nothing reaches the disk any more.
    bool isDead() const { return dead_; }
    /// Each file that a rename put in place, with the bytes that it held, in order.
    const std::vector<std::pair<std::string, std::string>>& getPlacedFiles() const { return placed_; }

    bool writeAndSync(const std::string& path, std::string_view bytes) override;
    bool rename(const std::string& from, const std::string& to) override;
    void remove(const std::string& path) override;

private:
    enum class Outcome { Done, Failed, Killed };

    /// Counts one operation and says what becomes of it.
    Outcome next();
    /// What is on the disk when an operation that writes these bytes is cut short.
    void writeTorn(const std::string& path, std::string_view bytes);

    Fault fault_ = Fault::None;
    int target_ = 0;
    int count_ = 0;
    bool dead_ = false;
    std::vector<std::pair<std::string, std::string>> placed_;
};

}
