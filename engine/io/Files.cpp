#include "engine/io/Files.h"

#include "engine/base/Log.h"
#include "engine/io/PropertyList.h"
#include "engine/ports/FileSystem.h"
#include "engine/ports/Platform.h"

#include <sodium.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

namespace engine {

namespace {

// The journal: a property list whose "Files" are dictionaries of a "Name" in the writable folder, the "Bytes" that the
// file is to hold, and the "Before" that it held, absent when there was no file. The bytes are data, in base 64.
constexpr const char* KEY_FILES = "Files";
constexpr const char* KEY_NAME = "Name";
constexpr const char* KEY_BYTES = "Bytes";
constexpr const char* KEY_BEFORE = "Before";
// A hash of the files that it tells of (see `checksumOf`). The journals of earlier builds have none.
constexpr const char* KEY_CHECKSUM = "Checksum";
constexpr int BASE64 = sodium_base64_VARIANT_ORIGINAL;
/// The journal's own keys and markup, beside the base 64 of its files.
constexpr std::size_t JOURNAL_MARKUP = std::size_t{64} << 10;

Value toData(std::string_view bytes) {
    std::string text(sodium_base64_ENCODED_LEN(bytes.size(), BASE64), '\0');
    sodium_bin2base64(text.data(), text.size(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                      BASE64);
    text.resize(text.size() - 1);
    return Value::Verbatim{"data", std::move(text)};
}

std::optional<std::string> fromData(const Value& value) {
    const auto* data = std::get_if<Value::Verbatim>(&value.getContent());
    if (data == nullptr || data->element != "data")
        return std::nullopt;
    // Each four letters of base 64 hold three bytes; room for a last group that lacks its padding.
    std::string bytes(data->text.size() / 4 * 3 + 3, '\0');
    std::size_t size = 0;
    if (sodium_base642bin(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size(), data->text.data(),
                          data->text.size(), " \t\r\n", &size, nullptr, BASE64) != 0)
        return std::nullopt;
    bytes.resize(size);
    return bytes;
}

/// A file directly in the folder: no path, and no way out of it.
bool isPlainName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find_first_of(std::string_view("/\0", 2)) == name.npos;
}

/// Base 64 takes four letters for each three bytes, and a group for what is left.
constexpr std::size_t base64Size(std::size_t bytes) {
    return (bytes + 2) / 3 * 4;
}

void hashPart(crypto_generichash_state& state, std::string_view part) {
    const auto size = static_cast<std::uint64_t>(part.size());
    std::array<unsigned char, sizeof size> length{};
    for (std::size_t index = 0; index < length.size(); ++index)
        length[index] = static_cast<unsigned char>(size >> (8 * index));
    crypto_generichash_update(&state, length.data(), length.size());
    crypto_generichash_update(&state, reinterpret_cast<const unsigned char*>(part.data()), part.size());
}

std::string joinPaths(const std::vector<std::string>& paths) {
    std::string joined = paths.front();
    for (std::size_t index = 1; index < paths.size(); ++index)
        joined += (index + 1 < paths.size() ? ", " : " and ") + paths[index];
    return joined;
}

}

Files::Files(Platform& platform, std::vector<std::string> together)
    : fileSystem_(platform.getFileSystem()), resourcePath_(platform.getResourcePath()),
      writablePath_(platform.getWritablePath()), together_(std::move(together)),
      // Each file of a change at its largest, new and as it was.
      journalLimit_(together_.size() * 2 * base64Size(MAX_SAVE_SIZE) + JOURNAL_MARKUP) {
    // A file of the start's that cannot be read now, for a passing cause, is no verdict on it: nothing is touched.
    std::vector<std::string> read = together_;
    read.emplace_back(JOURNAL_NAME);
    for (const std::string& name : read) {
        std::error_code error;
        static_cast<void>(fileSystem_.read(pathOf(name), getLimit(pathOf(name)), error));
        if (error && error != std::errc::no_such_file_or_directory && !isDamage(error)) {
            stopStart(pathOf(name), error);
            return;
        }
    }
    fileSystem_.removeLeftovers(writablePath_,
                                [&read](std::string_view name) { return std::ranges::find(read, name) != read.end(); });
    finishInterruptedChange();
}

std::string Files::getFullPath(const std::string& name) const {
    return name.starts_with('/') ? name : resourcePath_ + name;
}

bool Files::exists(const std::string& name) const {
    return !name.empty() && (findUnfinished(getFullPath(name)) != nullptr || fileSystem_.exists(getFullPath(name)));
}

std::optional<std::string> Files::read(const std::string& name) const {
    return readWithCause(name).bytes;
}

Files::Read Files::readWithCause(const std::string& name) const {
    const std::string path = getFullPath(name);
    if (const Entry* unfinished = findUnfinished(path))
        return {unfinished->bytes, {}};
    Read read;
    read.bytes = fileSystem_.read(path, getLimit(path), read.error);
    return read;
}

std::optional<ValueMap> Files::readPropertyList(const std::string& name) const {
    return loadPropertyList(name).entries;
}

Files::Contents Files::loadPropertyList(const std::string& name) const {
    const Read read = readWithCause(name);
    if (!read.bytes)
        return {std::nullopt, read.error};
    std::optional<ValueMap> entries = parsePropertyList(*read.bytes);
    const std::error_code error = entries ? std::error_code() : FileError::Damaged;
    return {std::move(entries), error};
}

void Files::stopStart(const std::string& path, std::error_code cause) {
    if (std::exchange(stopped_, true))
        return;
    logError("cannot read %s: %s. The game stops here and changes no file, so that it goes on where it was at the "
             "next start, once that is mended",
             path.c_str(), cause.message().c_str());
}

std::optional<std::string> Files::nameOf(const std::string& path) const {
    if (!path.starts_with(writablePath_))
        return std::nullopt;
    std::string name = path.substr(writablePath_.size());
    return isPlainName(name) ? std::optional(std::move(name)) : std::nullopt;
}

std::size_t Files::getLimit(const std::string& path) const {
    if (!nameOf(path))
        return MAX_RESOURCE_SIZE;
    return path == getJournalPath() ? journalLimit_ : MAX_SAVE_SIZE;
}

const Files::Entry* Files::findUnfinished(const std::string& path) const {
    const std::optional<std::string> name = nameOf(path);
    const auto found = name ? std::ranges::find(unfinished_, *name, &Entry::name) : unfinished_.end();
    return found != unfinished_.end() ? &*found : nullptr;
}

bool Files::write(const std::string& path, std::string_view bytes) {
    return writeTogether({{path, std::string(bytes)}});
}

bool Files::writePropertyList(const std::string& path, const ValueMap& entries) {
    return write(path, toPropertyList(entries));
}

bool Files::writeTogether(const std::vector<Replacement>& files) {
    if (stopped_)
        return false;
    // A file that is not written together with others never joins a change, nor goes through a journal.
    const std::optional<std::string> alone = files.size() == 1 ? nameOf(files.front().path) : std::nullopt;
    const bool isAlone = alone && std::ranges::find(together_, *alone) == together_.end();
    // A change that is still to be finished or undone goes first, and is undone with this one if need be.
    std::vector<Entry> entries = isAlone ? std::vector<Entry>() : unfinished_;
    const std::size_t carried = entries.size();
    std::error_code error;
    // The file whose own fault stops the change, if one does.
    std::string culprit;
    const auto fail = [&](const std::string& path, std::error_code cause) {
        if (!error) {
            error = cause;
            culprit = path;
        }
    };
    for (const Replacement& file : files) {
        const std::optional<std::string> name = nameOf(file.path);
        if (!name || (!isAlone && std::ranges::find(together_, *name) == together_.end()))
            fail(file.path, std::make_error_code(std::errc::invalid_argument));
        else if (file.bytes.size() > MAX_SAVE_SIZE)
            fail(file.path, std::make_error_code(std::errc::file_too_large));
        else if (const auto same = std::ranges::find(entries, *name, &Entry::name); same != entries.end())
            same->bytes = file.bytes;
        else
            entries.push_back({*name, file.bytes, std::nullopt});
    }
    // What each file holds now, to be put back if the change cannot be made.
    for (std::size_t index = carried; !error && index < entries.size(); ++index) {
        const std::string path = pathOf(entries[index].name);
        if (const std::error_code cause = makeWay(path, &entries[index].before))
            fail(path, cause);
    }

    if (error || entries.empty()) {
        // Nothing is written.
    } else if (entries.size() == 1 && carried == 0 && (isAlone || !journalLeft_)) {
        culprit = pathOf(entries.front().name);
        error = replace(culprit, entries.front().bytes);
    } else if (bool isJournals = false; (error = writeJournal(entries, isJournals))) {
        // A journal that cannot be read, nor moved, is to blame itself.
        if (isJournals)
            culprit = getJournalPath();
    } else {
        std::size_t done = 0;
        while (done < entries.size() && !(error = replace(pathOf(entries[done].name), entries[done].bytes)))
            ++done;
        if (error)
            culprit = pathOf(entries[done].name);
        // Until it is undone, the journal is there to finish the change at the next start, and reads give what it
        // is to put in its files. A change that this write carried is never undone under the play that goes on from
        // it: it stays unfinished, now with this write's files.
        if (error && (carried > 0 || undo(entries, done)))
            unfinished_ = std::move(entries);
        else
            closeJournal();
    }

    if (!error) {
        for (const Entry& entry : entries)
            noteWritten(pathOf(entry.name), {});
        for (const Replacement& file : files)
            noteWritten(file.path, {});
        return true;
    }
    // Each file of the change is told with its own cause: the one that stopped it, or the one that stopped that. A
    // carried file that is not to blame keeps the cause that it was told with.
    std::vector<std::string> paths;
    for (const Entry& entry : entries)
        paths.push_back(pathOf(entry.name));
    for (const Replacement& file : files)
        if (std::ranges::find(paths, file.path) == paths.end())
            paths.push_back(file.path);
    if (!culprit.empty() && std::ranges::find(paths, culprit) == paths.end())
        paths.push_back(culprit);
    for (const std::string& path : paths) {
        const bool isAsked = std::ranges::find(files, path, &Replacement::path) != files.end();
        if (culprit.empty() || path == culprit)
            noteWritten(path, error);
        else if (isAsked)
            noteWritten(path, FileError::SavedWithAnother);
    }
    return false;
}

std::error_code Files::makeWay(const std::string& path, std::optional<std::string>* held) {
    std::error_code error;
    std::optional<std::string> bytes = fileSystem_.read(path, getLimit(path), error);
    if (held != nullptr)
        *held = bytes;
    if (!error || error == std::errc::no_such_file_or_directory)
        return {};
    if (!isDamage(error))
        return error;
    // A link, a pipe, a folder or a file larger than any save is not the game's, and is kept.
    const std::optional<std::string> kept = setAside(path);
    if (!kept)
        return FileError::Unreadable;
    logError("%s: %s, and is kept as %s", path.c_str(), error.message().c_str(), kept->c_str());
    return {};
}

std::error_code Files::replace(const std::string& path, std::string_view bytes) {
    if (const std::error_code error = makeWay(path))
        return error;
    std::string made;
    std::error_code error = fileSystem_.writeNew(path, bytes, made);
    if (!error)
        error = fileSystem_.rename(made, path);
    if (error && !made.empty())
        static_cast<void>(fileSystem_.remove(made));
    return error;
}

std::error_code Files::undo(const std::vector<Entry>& entries, std::size_t count) {
    std::error_code first;
    for (std::size_t index = 0; index < count; ++index) {
        const Entry& entry = entries[index];
        std::error_code error =
            entry.before ? replace(pathOf(entry.name), *entry.before) : fileSystem_.remove(pathOf(entry.name));
        if (error && !(!entry.before && error == std::errc::no_such_file_or_directory))
            first = first ? first : error;
    }
    return first;
}

std::error_code Files::writeJournal(const std::vector<Entry>& entries, bool& isJournals) {
    const std::string journal = getJournalPath();
    isJournals = true;
    // One that could not be read is kept, and is not written over.
    if (journalAwaitsSettingAside_ && fileSystem_.exists(journal) && !setAside(journal))
        return FileError::Unreadable;
    journalAwaitsSettingAside_ = false;
    if (const std::error_code error = makeWay(journal))
        return error;
    isJournals = false;
    ValueVector files;
    for (const Entry& entry : entries) {
        ValueMap file{{KEY_NAME, entry.name}, {KEY_BYTES, toData(entry.bytes)}};
        if (entry.before)
            file[KEY_BEFORE] = toData(*entry.before);
        files.emplace_back(std::move(file));
    }
    return replace(journal,
                   toPropertyList({{KEY_FILES, std::move(files)}, {KEY_CHECKSUM, toData(checksumOf(entries))}}));
}

std::string Files::checksumOf(const std::vector<Entry>& entries) {
    crypto_generichash_state state;
    crypto_generichash_init(&state, nullptr, 0, crypto_generichash_BYTES);
    for (const Entry& entry : entries) {
        hashPart(state, entry.name);
        hashPart(state, entry.bytes);
        // An absent file is told apart from an empty one.
        hashPart(state, entry.before ? "+" + *entry.before : std::string());
    }
    std::string checksum(crypto_generichash_BYTES, '\0');
    crypto_generichash_final(&state, reinterpret_cast<unsigned char*>(checksum.data()), checksum.size());
    return checksum;
}

std::optional<std::vector<Files::Entry>> Files::parseJournal(const std::string& bytes, std::string& reason) const {
    reason = "it is no journal of the game's";
    const std::optional<ValueMap> journal = parsePropertyList(bytes);
    const auto files = journal ? journal->find(KEY_FILES) : ValueMap::const_iterator();
    if (!journal || files == journal->end() || !std::holds_alternative<ValueVector>(files->second.getContent()))
        return std::nullopt;
    std::vector<Entry> entries;
    for (const Value& file : files->second.asVector()) {
        const auto* fields = std::get_if<ValueMap>(&file.getContent());
        if (fields == nullptr)
            return std::nullopt;
        const auto name = fields->find(KEY_NAME);
        const auto after = fields->find(KEY_BYTES);
        const auto before = fields->find(KEY_BEFORE);
        if (name == fields->end() || after == fields->end() ||
            !std::holds_alternative<std::string>(name->second.getContent()))
            return std::nullopt;
        Entry entry{name->second.asString(), {}, std::nullopt};
        if (std::ranges::find(together_, entry.name) == together_.end() ||
            std::ranges::find(entries, entry.name, &Entry::name) != entries.end()) {
            reason = "it names a file that the game does not write with others";
            return std::nullopt;
        }
        std::optional<std::string> content = fromData(after->second);
        std::optional<std::string> earlier = before != fields->end() ? fromData(before->second) : std::nullopt;
        if (!content || (before != fields->end() && !earlier))
            return std::nullopt;
        // What the game would never write, the start does not either.
        if (content->size() > MAX_SAVE_SIZE || (earlier && earlier->size() > MAX_SAVE_SIZE)) {
            reason = "what it holds for " + entry.name + " is larger than any save";
            return std::nullopt;
        }
        entry.bytes = std::move(*content);
        entry.before = std::move(earlier);
        entries.push_back(std::move(entry));
    }
    const auto checksum = journal->find(KEY_CHECKSUM);
    if (checksum != journal->end()) {
        if (fromData(checksum->second) != checksumOf(entries)) {
            reason = "its checksum does not hold";
            return std::nullopt;
        }
        return entries;
    }
    // A journal of an earlier build has no checksum. It is believed only where each file that it would put in place,
    // or back, is a save: the files that the game writes together are all property lists.
    for (const Entry& entry : entries) {
        if (!parsePropertyList(entry.bytes) || (entry.before && !parsePropertyList(*entry.before))) {
            reason = "it has no checksum, and what it holds for " + entry.name + " is no save";
            return std::nullopt;
        }
    }
    return entries;
}

void Files::closeJournal() {
    // The files hold a whole change. A journal that stays would take them back to that one: every later write replaces
    // it with its own until one can be removed.
    const std::error_code error = fileSystem_.remove(getJournalPath());
    unfinished_.clear();
    journalLeft_ = error.operator bool();
    if (error && error != journalRemovalError_)
        logError("cannot remove %s: %s", getJournalPath().c_str(), error.message().c_str());
    journalRemovalError_ = error;
}

void Files::finishInterruptedChange() {
    const std::string journal = getJournalPath();
    std::error_code error;
    const std::optional<std::string> bytes = fileSystem_.read(journal, journalLimit_, error);
    if (error == std::errc::no_such_file_or_directory)
        return;
    if (error && !isDamage(error)) {
        stopStart(journal, error);
        return;
    }
    std::string reason = error.message();
    std::optional<std::vector<Entry>> entries = bytes ? parseJournal(*bytes, reason) : std::nullopt;
    if (!entries) {
        const std::optional<std::string> kept = setAside(journal);
        journalAwaitsSettingAside_ = !kept;
        logError("The last run ended while saving, and %s, which was to finish that, cannot be believed: %s. The save "
                 "files are taken as they are, and it %s",
                 journal.c_str(), reason.c_str(), kept ? ("is kept as " + *kept).c_str() : "cannot be moved either");
        return;
    }

    std::size_t done = 0;
    while (done < entries->size() && !(error = replace(pathOf((*entries)[done].name), (*entries)[done].bytes)))
        ++done;
    if (!error) {
        logDebug("The save that the last run began is finished");
        closeJournal();
        return;
    }
    const std::string failed = pathOf((*entries)[done].name);
    // The run that began the change may have put any of its files in place, not only those that this start did.
    const std::error_code undone = undo(*entries, entries->size());
    logError("The last run ended while saving, and %s cannot be written (%s), so that save is %s", failed.c_str(),
             error.message().c_str(),
             undone ? "neither finished nor undone yet: the game goes on from it, and finishes it once it can"
                    : "undone");
    if (undone)
        unfinished_ = std::move(*entries);
    else
        closeJournal();
}

void Files::noteWritten(const std::string& path, std::error_code error) {
    if (!error) {
        failing_.erase(path);
        return;
    }
    const auto [told, first] = failing_.try_emplace(path, error);
    if (!first && told->second == error)
        return;
    told->second = error;
    failedWrites_.emplace_back(path, error);
}

void Files::reportFailedWrites() {
    if (failedWrites_.empty())
        return;
    // Each cause once, after the files that it stopped.
    struct Cause {
        std::error_code error;
        std::vector<std::string> paths;
    };
    std::vector<Cause> causes;
    for (const auto& [path, error] : std::exchange(failedWrites_, {})) {
        auto cause = std::ranges::find(causes, error, &Cause::error);
        if (cause == causes.end())
            cause = causes.insert(causes.end(), Cause{error, {}});
        if (std::ranges::find(cause->paths, path) == cause->paths.end())
            cause->paths.push_back(path);
    }
    std::string line;
    for (const auto& [error, paths] : causes)
        line += (line.empty() ? "" : "; ") + joinPaths(paths) + ": " + error.message();
    logError("cannot write %s", line.c_str());
}

std::optional<std::string> Files::setAside(const std::string& path) const {
    if (stopped_)
        return std::nullopt;
    std::string kept = path + ".kept";
    for (int number = 2; fileSystem_.exists(kept); ++number)
        kept = format("%s.kept%d", path.c_str(), number);
    return fileSystem_.rename(path, kept) ? std::nullopt : std::optional(kept);
}

std::error_code Files::keepCopy(const std::string& path, std::string& kept) {
    kept = path + ".kept";
    for (int number = 2; fileSystem_.exists(kept); ++number)
        kept = format("%s.kept%d", path.c_str(), number);
    if (stopped_)
        return FileError::Stopped;
    // What the game plays from: for a file of a change that is not finished yet, what the change is to put there.
    const Read read = readWithCause(path);
    if (!read.bytes)
        return read.error;
    // Through a new file, so that a copy is never found torn.
    return replace(kept, *read.bytes);
}

void Files::reportBadAsset(const char* kind, const std::string& name) {
    if (reported_.insert(name).second)
        logError("the %s \"%s\" is %s", kind, name.c_str(), exists(name) ? "damaged" : "missing");
}

}
