#include "engine/io/Files.h"

#include "engine/base/Log.h"
#include "engine/io/PropertyList.h"
#include "engine/ports/FileSystem.h"
#include "engine/ports/Platform.h"

#include <sodium.h>

#include <algorithm>
#include <utility>

namespace engine {

namespace {

// The journal: a property list whose "Files" are dictionaries of a "Name" in the writable folder, the "Bytes" that the
// file is to hold, and the "Before" that it held, absent when there was no file. The bytes are data, in base 64.
constexpr const char* KEY_FILES = "Files";
constexpr const char* KEY_NAME = "Name";
constexpr const char* KEY_BYTES = "Bytes";
constexpr const char* KEY_BEFORE = "Before";
constexpr int BASE64 = sodium_base64_VARIANT_ORIGINAL;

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

std::string joinPaths(const std::vector<std::string>& paths) {
    std::string joined = paths.front();
    for (std::size_t index = 1; index < paths.size(); ++index)
        joined += (index + 1 < paths.size() ? ", " : " and ") + paths[index];
    return joined;
}

}

Files::Files(Platform& platform)
    : fileSystem_(platform.getFileSystem()), resourcePath_(platform.getResourcePath()),
      writablePath_(platform.getWritablePath()) {
    fileSystem_.removeLeftovers(writablePath_);
    finishInterruptedChange();
}

std::string Files::getFullPath(const std::string& name) const {
    return name.starts_with('/') ? name : resourcePath_ + name;
}

bool Files::exists(const std::string& name) const {
    return !name.empty() && fileSystem_.exists(getFullPath(name));
}

std::optional<std::string> Files::read(const std::string& name) const {
    return fileSystem_.read(getFullPath(name));
}

std::optional<ValueMap> Files::readPropertyList(const std::string& name) const {
    const std::optional<std::string> bytes = read(name);
    return bytes ? parsePropertyList(*bytes) : std::nullopt;
}

bool Files::write(const std::string& path, std::string_view bytes) {
    return writeTogether({{path, std::string(bytes)}});
}

bool Files::writePropertyList(const std::string& path, const ValueMap& entries) {
    return write(path, toPropertyList(entries));
}

bool Files::writeTogether(const std::vector<Replacement>& files) {
    // A change that is still to be finished or undone goes first, and is undone with this one if need be.
    std::vector<Entry> entries = unfinished_;
    const std::size_t carried = entries.size();
    std::error_code error;
    // The file whose own fault stops the change, if one does.
    std::string culprit;
    for (const Replacement& file : files) {
        const std::string name = file.path.substr(std::min(file.path.size(), writablePath_.size()));
        if (!file.path.starts_with(writablePath_) || !isPlainName(name)) {
            error = std::make_error_code(std::errc::invalid_argument);
            culprit = file.path;
            continue;
        }
        const auto same = std::ranges::find(entries, name, &Entry::name);
        if (same != entries.end())
            same->bytes = file.bytes;
        else
            entries.push_back({name, file.bytes, std::nullopt});
    }
    // What each file holds now, to be put back if the change cannot be made. What cannot be read is kept as it is.
    for (std::size_t index = carried; !error && index < entries.size(); ++index) {
        const std::string path = pathOf(entries[index].name);
        entries[index].before = fileSystem_.read(path);
        if (!entries[index].before && fileSystem_.exists(path)) {
            error = FileError::Unreadable;
            culprit = path;
        }
    }

    if (error || entries.empty()) {
        // Nothing is written.
    } else if (entries.size() == 1 && carried == 0 && !journalLeft_) {
        culprit = pathOf(entries.front().name);
        error = replace(culprit, entries.front().bytes);
    } else if (!(error = writeJournal(entries))) {
        std::size_t done = 0;
        while (done < entries.size() && !(error = replace(pathOf(entries[done].name), entries[done].bytes)))
            ++done;
        if (error)
            culprit = pathOf(entries[done].name);
        // Until it is undone, the journal is there to finish the change at the next start.
        if (error && undo(entries, std::max(done, carried)))
            unfinished_ = std::move(entries);
        else
            closeJournal();
    }
    for (const Entry& entry : error ? std::vector<Entry>() : entries)
        noteWritten(pathOf(entry.name), {});
    for (const Replacement& file : files)
        noteWritten(file.path, !error || culprit.empty() || culprit == file.path ? error : FileError::SavedWithAnother);
    return !error;
}

std::error_code Files::replace(const std::string& path, std::string_view bytes) {
    // Only a file that the game can read is replaced: whatever else lies there is kept.
    if (fileSystem_.exists(path) && !fileSystem_.read(path))
        return FileError::Unreadable;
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

std::error_code Files::writeJournal(const std::vector<Entry>& entries) {
    const std::string journal = getJournalPath();
    // One that could not be read is kept, and is not written over.
    if (journalAwaitsSettingAside_ && fileSystem_.exists(journal) && !setAside(journal))
        return FileError::Unreadable;
    journalAwaitsSettingAside_ = false;
    ValueVector files;
    for (const Entry& entry : entries) {
        ValueMap file{{KEY_NAME, entry.name}, {KEY_BYTES, toData(entry.bytes)}};
        if (entry.before)
            file[KEY_BEFORE] = toData(*entry.before);
        files.emplace_back(std::move(file));
    }
    return replace(journal, toPropertyList({{KEY_FILES, std::move(files)}}));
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
    if (!fileSystem_.exists(journal))
        return;
    std::optional<std::vector<Entry>> entries;
    const std::optional<ValueMap> read = readPropertyList(journal);
    const auto files = read ? read->find(KEY_FILES) : ValueMap::const_iterator();
    if (read && files != read->end() && std::holds_alternative<ValueVector>(files->second.getContent())) {
        entries.emplace();
        for (const Value& file : files->second.asVector()) {
            const auto* fields = std::get_if<ValueMap>(&file.getContent());
            const auto name = fields != nullptr ? fields->find(KEY_NAME) : ValueMap::const_iterator();
            const auto bytes = fields != nullptr ? fields->find(KEY_BYTES) : ValueMap::const_iterator();
            const auto before = fields != nullptr ? fields->find(KEY_BEFORE) : ValueMap::const_iterator();
            std::optional<std::string> content =
                fields != nullptr && bytes != fields->end() ? fromData(bytes->second) : std::nullopt;
            const bool hasBefore = fields != nullptr && before != fields->end();
            std::optional<std::string> earlier = hasBefore ? fromData(before->second) : std::nullopt;
            if (fields == nullptr || name == fields->end() || !isPlainName(name->second.asString()) || !content ||
                (hasBefore && !earlier)) {
                entries.reset();
                break;
            }
            entries->push_back({name->second.asString(), std::move(*content), std::move(earlier)});
        }
    }
    if (!entries) {
        const std::optional<std::string> kept = setAside(journal);
        journalAwaitsSettingAside_ = !kept;
        logError(
            "The last run ended while saving, and %s, which was to finish that, cannot be read. The save files are "
            "taken as they are, and it %s",
            journal.c_str(), kept ? ("is kept as " + *kept).c_str() : "cannot be moved either");
        return;
    }

    std::size_t done = 0;
    std::error_code error;
    while (done < entries->size() && !(error = replace(pathOf((*entries)[done].name), (*entries)[done].bytes)))
        ++done;
    if (!error) {
        logDebug("The save that the last run began is finished");
        closeJournal();
        return;
    }
    const std::string failed = pathOf((*entries)[done].name);
    const std::error_code undone = undo(*entries, entries->size());
    logError("The last run ended while saving, and %s cannot be written (%s), so that save is %s", failed.c_str(),
             error.message().c_str(), undone ? "neither finished nor undone yet" : "undone");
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
    std::string kept = path + ".kept";
    for (int number = 2; fileSystem_.exists(kept); ++number)
        kept = format("%s.kept%d", path.c_str(), number);
    return fileSystem_.rename(path, kept) ? std::nullopt : std::optional(kept);
}

std::error_code Files::keepCopy(const std::string& path, std::string& kept) {
    kept = path + ".kept";
    for (int number = 2; fileSystem_.exists(kept); ++number)
        kept = format("%s.kept%d", path.c_str(), number);
    const std::optional<std::string> bytes = fileSystem_.read(path);
    if (!bytes)
        return fileSystem_.exists(path) ? std::error_code(FileError::Unreadable)
                                        : std::make_error_code(std::errc::no_such_file_or_directory);
    // Through a new file, so that a copy is never found torn.
    return replace(kept, *bytes);
}

void Files::reportBadAsset(const char* kind, const std::string& name) {
    if (reported_.insert(name).second)
        logError("the %s \"%s\" is %s", kind, name.c_str(), exists(name) ? "damaged" : "missing");
}

}
