/*
 * Passes file operations on to PosixFileSystem and makes chosen ones fail on the way. `writeNew`,
 * `rename` and `remove` ask `next` what becomes of each operation, and it answers from the fault,
 * the target and the count that `arm` has set. After a kill, `dead_` makes later changes fail
 * until `arm` is called again. Reads are not counted; they fail by file name alone.
 */
#include "platform/headless/FaultyFileSystem.h"

#include <filesystem>

namespace engine {

namespace {

/// What the disk says of an operation that was made to fail.
std::error_code failure() {
    return std::make_error_code(std::errc::io_error);
}

}

void FaultyFileSystem::arm(Fault fault, int operation) {
    fault_ = fault;
    target_ = operation;
    count_ = 0;
    dead_ = false;
    placed_.clear();
}

// With a target of 3, `Fail` fails the third operation alone, `FailOnward` the third and all after
// it, and `Kill` stops at the third and answers Killed from then on. Operations after a kill are
// not counted, so the count stays at 3.
FaultyFileSystem::Outcome FaultyFileSystem::next() {
    if (dead_)
        return Outcome::Killed;
    ++count_;
    if (fault_ == Fault::FailOnward && count_ >= target_)
        return Outcome::Failed;
    if (count_ != target_ || fault_ == Fault::None)
        return Outcome::Done;
    dead_ = fault_ == Fault::Kill;
    return dead_ ? Outcome::Killed : Outcome::Failed;
}

void FaultyFileSystem::writeTorn(const std::string& path, std::string_view bytes, std::string& made) {
    // Of 5 bytes, 2 are written. The error is dropped because the caller reports a failure in any
    // case.
    static_cast<void>(PosixFileSystem::writeNew(path, bytes.substr(0, bytes.size() / 2), made));
}

bool FaultyFileSystem::isRefused(const std::string& path) {
    return refused_.contains(std::filesystem::path(path).filename());
}

// Two operations. A write cut short leaves half of the bytes, and so does a sync, as a power cut may lose what has not
// reached the disk; a failed sync leaves all of them, unconfirmed.
std::error_code FaultyFileSystem::writeNew(const std::string& path, std::string_view bytes, std::string& made) {
    made.clear();
    // This has to come before `next`, whose answer of Killed would still leave half a file on a
    // disk that is already dead.
    if (dead_)
        return failure();
    if (full_)
        return std::make_error_code(std::errc::no_space_on_device);
    const Outcome write = next();
    if (write != Outcome::Done) {
        writeTorn(path, bytes, made);
        return failure();
    }
    const Outcome sync = next();
    if (sync == Outcome::Killed) {
        writeTorn(path, bytes, made);
        return failure();
    }
    const std::error_code error = PosixFileSystem::writeNew(path, bytes, made);
    return error ? error : sync == Outcome::Done ? std::error_code() : failure();
}

std::optional<std::string> FaultyFileSystem::read(const std::string& path, std::size_t limit, std::error_code& error) {
    if (const auto failing = unreadable_.find(std::filesystem::path(path).filename()); failing != unreadable_.end()) {
        std::optional<int>& reads = failing->second.reads;
        // With 2 reads to go, the first lowers the number to 1 and passes, and the second lowers
        // it to 0 and fails.
        if (!reads || --*reads == 0) {
            // The cause is copied first, because the erase below destroys the entry that holds it.
            error = failing->second.cause;
            if (reads)
                unreadable_.erase(failing);
            return std::nullopt;
        }
    }
    return PosixFileSystem::read(path, limit, error);
}

std::error_code FaultyFileSystem::rename(const std::string& from, const std::string& to) {
    if (next() != Outcome::Done)
        return failure();
    if (isRefused(to) || isRefused(from))
        return std::make_error_code(std::errc::operation_not_permitted);
    std::error_code unread;
    // The bytes are read before the rename, while the file still has its old name. The base class
    // reads them, so failures set for reading neither apply here nor are used up.
    const std::optional<std::string> bytes = PosixFileSystem::read(from, std::string::npos, unread);
    if (const std::error_code error = PosixFileSystem::rename(from, to))
        return error;
    placed_.emplace_back(to, bytes.value_or(""));
    return {};
}

std::error_code FaultyFileSystem::remove(const std::string& path) {
    if (next() != Outcome::Done)
        return failure();
    if (isRefused(path))
        return std::make_error_code(std::errc::operation_not_permitted);
    return PosixFileSystem::remove(path);
}

}
