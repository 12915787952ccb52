#include "platform/headless/FaultyFileSystem.h"

namespace engine {

void FaultyFileSystem::arm(Fault fault, int operation) {
    fault_ = fault;
    target_ = operation;
    count_ = 0;
    dead_ = false;
    placed_.clear();
}

FaultyFileSystem::Outcome FaultyFileSystem::next() {
    if (dead_)
        return Outcome::Killed;
    if (++count_ != target_ || fault_ == Fault::None)
        return Outcome::Done;
    dead_ = fault_ == Fault::Kill;
    return dead_ ? Outcome::Killed : Outcome::Failed;
}

void FaultyFileSystem::writeTorn(const std::string& path, std::string_view bytes) {
    PosixFileSystem::writeAndSync(path, bytes.substr(0, bytes.size() / 2));
}

// Two operations. A write cut short leaves half of the bytes, and so does a sync, as a power cut may lose what has not
// reached the disk; a failed sync leaves all of them, unconfirmed.
bool FaultyFileSystem::writeAndSync(const std::string& path, std::string_view bytes) {
    if (dead_)
        return false;
    const Outcome write = next();
    if (write != Outcome::Done) {
        writeTorn(path, bytes);
        return false;
    }
    const Outcome sync = next();
    if (sync == Outcome::Killed) {
        writeTorn(path, bytes);
        return false;
    }
    return PosixFileSystem::writeAndSync(path, bytes) && sync == Outcome::Done;
}

bool FaultyFileSystem::rename(const std::string& from, const std::string& to) {
    if (next() != Outcome::Done)
        return false;
    const std::optional<std::string> bytes = read(from);
    if (!PosixFileSystem::rename(from, to))
        return false;
    placed_.emplace_back(to, bytes.value_or(""));
    return true;
}

void FaultyFileSystem::remove(const std::string& path) {
    if (next() == Outcome::Done)
        PosixFileSystem::remove(path);
}

}
