#include "engine/io/Files.h"

#include "engine/base/Log.h"
#include "engine/io/KeptNames.h"
#include "engine/io/PropertyList.h"
#include "engine/ports/FileSystem.h"
#include "engine/ports/Platform.h"

#include <algorithm>
#include <utility>

namespace engine {

namespace {

/// A file directly in the folder: no path, and no way out of it.
bool isPlainName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find_first_of(std::string_view("/\0", 2)) == name.npos;
}

/// A read that failed for a cause that passes, such as a disk error or too few descriptors: no verdict on the file.
bool isPassing(std::error_code error) {
    return error && error != std::errc::no_such_file_or_directory && !isDamage(error);
}

std::string joinPaths(const std::vector<std::string>& paths) {
    std::string joined = paths.front();
    for (std::size_t index = 1; index < paths.size(); ++index)
        joined += (index + 1 < paths.size() ? ", " : " and ") + paths[index];
    return joined;
}

}

Files::Files(Platform& platform, std::vector<std::string> together, std::vector<std::string> readAtStart)
    : fileSystem_(platform.getFileSystem()), resourcePath_(platform.getResourcePath()),
      writablePath_(platform.getWritablePath()), together_(std::move(together)), journal_(together_, MAX_WRITTEN_SIZE),
      startFiles_(together_) {
    startFiles_.emplace_back(JOURNAL_NAME);
    startFiles_.insert(startFiles_.end(), readAtStart.begin(), readAtStart.end());
    // Each file of the start is read once, before anything is changed. One that cannot be read now, for a passing
    // cause, is no verdict on it: nothing is touched.
    for (const std::string& name : startFiles_) {
        Read& found = atStart_[name];
        found.bytes = fileSystem_.read(pathOf(name), getLimit(pathOf(name)), found.error);
        if (isPassing(found.error)) {
            stopStart(pathOf(name), found.error);
            return;
        }
    }
    const Read journal = atStart_.at(JOURNAL_NAME);
    JournalReading change{std::nullopt, journal.error.message()};
    std::vector<Read> found;
    if (journal.bytes)
        change = journal_.read(*journal.bytes);
    // The change goes on from what its files hold now, which is read before any of them is written.
    for (const Entry& entry : change.entries.value_or(std::vector<Entry>())) {
        found.push_back(look(pathOf(entry.name)));
        if (isPassing(found.back().error)) {
            stopStart(pathOf(entry.name), found.back().error);
            return;
        }
    }
    fileSystem_.removeLeftovers(writablePath_, [this](std::string_view name) { return isOwn(name); });
    if (journal.error == std::errc::no_such_file_or_directory)
        return;
    if (change.entries)
        finishInterruptedChange(*change.entries, found);
    else
        setJournalAside(change.reason);
}

std::string Files::getFullPath(const std::string& name) const {
    return name.starts_with('/') ? name : resourcePath_ + name;
}

bool Files::exists(const std::string& name) const {
    if (name.empty())
        return false;
    const std::string path = getFullPath(name);
    if (findUnfinished(path) != nullptr)
        return true;
    const std::optional<std::string> own = nameOf(path);
    if (const auto found = own ? atStart_.find(*own) : atStart_.end(); found != atStart_.end())
        return found->second.bytes || found->second.error != std::errc::no_such_file_or_directory;
    return fileSystem_.exists(path);
}

std::optional<std::string> Files::read(const std::string& name) const {
    return readWithCause(name).bytes;
}

Files::Read Files::readWithCause(const std::string& name) const {
    const std::string path = getFullPath(name);
    if (const Entry* unfinished = findUnfinished(path))
        return {unfinished->bytes, {}};
    return look(path);
}

std::optional<ValueMap> Files::readPropertyList(const std::string& name) const {
    return loadPropertyList(name).entries;
}

Files::Contents Files::loadPropertyList(const std::string& name, const ValueMap& ownEntries) const {
    const Read read = readWithCause(name);
    if (!read.bytes)
        return {std::nullopt, read.error};
    std::optional<ValueMap> entries = parsePropertyList(*read.bytes);
    if (!entries)
        return {std::nullopt, FileError::Damaged};
    // A save is measured as the game would write it back, so that one that it takes in can always be written again.
    if (nameOf(getFullPath(name))) {
        ValueMap measured = *entries;
        for (const auto& [key, widest] : ownEntries) {
            const auto held = measured.find(key);
            if (held == measured.end() || toPropertyList({*held}).size() < toPropertyList({{key, widest}}).size())
                measured[key] = widest;
        }
        if (toPropertyList(measured).size() > MAX_SAVE_SIZE)
            return {std::nullopt, FileError::TooLarge};
    }
    return {std::move(entries), {}};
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
    return path == getJournalPath() ? journal_.getSizeLimit() : MAX_WRITTEN_SIZE;
}

bool Files::isOwn(std::string_view name) const {
    return std::ranges::any_of(startFiles_,
                               [name](const std::string& own) { return name == own || isKeptName(name, own); });
}

const Files::Entry* Files::findUnfinished(const std::string& path) const {
    const std::optional<std::string> name = nameOf(path);
    const auto found = name ? std::ranges::find(unfinished_, *name, &Entry::name) : unfinished_.end();
    return found != unfinished_.end() ? &*found : nullptr;
}

Files::Read Files::look(const std::string& path) const {
    const std::optional<std::string> name = nameOf(path);
    if (const auto found = name ? atStart_.find(*name) : atStart_.end(); found != atStart_.end())
        return found->second;
    Read read;
    read.bytes = fileSystem_.read(path, getLimit(path), read.error);
    return read;
}

void Files::noteChange(const std::string& path, std::optional<std::string_view> bytes) {
    const std::optional<std::string> name = nameOf(path);
    const auto found = name ? atStart_.find(*name) : atStart_.end();
    if (found == atStart_.end())
        return;
    found->second = bytes ? Read{std::string(*bytes), {}}
                          : Read{std::nullopt, std::make_error_code(std::errc::no_such_file_or_directory)};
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
    const Outcome outcome = change(files);
    if (!outcome.error)
        return true;
    // Each file of the change is told with its own cause: the one that stopped it, or the one that stopped that. A
    // carried file that is not to blame keeps the cause that it was told with.
    std::vector<std::string> paths = outcome.paths;
    for (const Replacement& file : files)
        if (std::ranges::find(paths, file.path) == paths.end())
            paths.push_back(file.path);
    if (!outcome.culprit.empty() && std::ranges::find(paths, outcome.culprit) == paths.end())
        paths.push_back(outcome.culprit);
    for (const std::string& path : paths) {
        const bool isAsked = std::ranges::find(files, path, &Replacement::path) != files.end();
        if (outcome.culprit.empty() || path == outcome.culprit)
            noteWritten(path, outcome.error);
        else if (isAsked)
            noteWritten(path, FileError::SavedWithAnother);
    }
    return false;
}

Files::Outcome Files::change(const std::vector<Replacement>& files) {
    Outcome outcome;
    const auto fail = [&outcome](const std::string& path, std::error_code cause) {
        if (!outcome.error) {
            outcome.error = cause;
            outcome.culprit = path;
        }
    };
    // A file that is not written together with others never joins a change, nor goes through a journal.
    const std::optional<std::string> alone = files.size() == 1 ? nameOf(files.front().path) : std::nullopt;
    const bool isAlone = alone && std::ranges::find(together_, *alone) == together_.end();
    // A change that is still to be finished or undone goes first, and is undone with this one if need be.
    std::vector<Entry> entries = isAlone ? std::vector<Entry>() : unfinished_;
    const std::size_t carried = entries.size();
    for (const Replacement& file : files) {
        const std::optional<std::string> name = nameOf(file.path);
        if (!name || (!isAlone && !journal_.mayName(*name)))
            fail(file.path, std::make_error_code(std::errc::invalid_argument));
        else if (file.bytes.size() > MAX_WRITTEN_SIZE)
            fail(file.path, std::make_error_code(std::errc::file_too_large));
        else if (const auto same = std::ranges::find(entries, *name, &Entry::name); same != entries.end())
            same->bytes = file.bytes;
        else
            entries.push_back({*name, file.bytes, std::nullopt});
    }
    // No more than a journal is believed with.
    if (entries.size() > 1 && entries.size() > journal_.getMaxFiles())
        fail({}, std::make_error_code(std::errc::file_too_large));
    const ChangeUnderWay underWay(*this, entries);
    // What each file holds now, to be put back if the change cannot be made.
    for (std::size_t index = carried; !outcome.error && index < entries.size(); ++index) {
        const std::string path = pathOf(entries[index].name);
        if (const std::error_code cause = makeWay(path, &entries[index].before))
            fail(path, cause);
    }
    for (const Entry& entry : entries)
        outcome.paths.push_back(pathOf(entry.name));

    if (outcome.error || entries.empty()) {
        // Nothing is written.
    } else if (entries.size() == 1 && carried == 0 && (isAlone || !journalLeft_)) {
        outcome.culprit = outcome.paths.front();
        outcome.error = place(outcome.culprit, entries.front().bytes);
    } else if (bool isJournals = false; (outcome.error = writeJournal(entries, isJournals))) {
        // A journal that cannot be read, nor moved, is to blame itself.
        if (isJournals)
            outcome.culprit = getJournalPath();
    } else {
        std::size_t done = 0;
        // The way is made for the files of this write; a carried one may have changed since it was carried first.
        while (done < entries.size() &&
               !(outcome.error = done < carried ? replace(outcome.paths[done], entries[done].bytes)
                                                : place(outcome.paths[done], entries[done].bytes)))
            ++done;
        if (outcome.error)
            outcome.culprit = outcome.paths[done];
        // Until it is undone, the journal is there to finish the change at the next start, and reads give what it
        // is to put in its files. A change that this write carried is never undone under the play that goes on from
        // it: it stays unfinished, now with this write's files.
        if (outcome.error && (carried > 0 || undo(entries, done)))
            unfinished_ = std::move(entries);
        else
            closeJournal();
    }
    if (!outcome.error)
        for (const std::string& path : outcome.paths)
            noteWritten(path, {});
    return outcome;
}

std::error_code Files::makeWay(const std::string& path, const Read& found) {
    if (!found.error || found.error == std::errc::no_such_file_or_directory)
        return {};
    if (!isDamage(found.error))
        return found.error;
    // A link, a pipe, a folder or a file larger than any save is not the game's, and is kept.
    const std::optional<std::string> kept = setAside(path);
    if (!kept)
        return FileError::Unreadable;
    logError("%s: %s, and is kept as %s", path.c_str(), found.error.message().c_str(), kept->c_str());
    return {};
}

std::error_code Files::makeWay(const std::string& path, std::optional<std::string>* held) {
    Read found;
    found.bytes = fileSystem_.read(path, getLimit(path), found.error);
    if (held != nullptr)
        *held = found.bytes;
    return makeWay(path, found);
}

std::error_code Files::place(const std::string& path, std::string_view bytes) {
    std::string made;
    std::error_code error = fileSystem_.writeNew(path, bytes, made);
    if (!error)
        error = fileSystem_.rename(made, path);
    if (error && !made.empty())
        static_cast<void>(fileSystem_.remove(made));
    if (!error)
        noteChange(path, bytes);
    return error;
}

std::error_code Files::replace(const std::string& path, std::string_view bytes) {
    if (const std::error_code error = makeWay(path))
        return error;
    return place(path, bytes);
}

std::error_code Files::undo(const std::vector<Entry>& entries, std::size_t count) {
    std::error_code first;
    for (std::size_t index = 0; index < count; ++index) {
        const Entry& entry = entries[index];
        const std::string path = pathOf(entry.name);
        // From what the start found, while it lasts: that is read before anything is written.
        std::error_code error;
        if (!entry.before)
            error = fileSystem_.remove(path);
        else if (!(error = makeWay(path, look(path))))
            error = place(path, *entry.before);
        if (!entry.before && (!error || error == std::errc::no_such_file_or_directory)) {
            noteChange(path, std::nullopt);
            error.clear();
        }
        if (error && !first)
            first = error;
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
    return place(journal, Journal::write(entries));
}

void Files::closeJournal() {
    // The files hold a whole change. A journal that stays would take them back to that one: every later write replaces
    // it with its own until one can be removed.
    const std::error_code error = fileSystem_.remove(getJournalPath());
    if (!error)
        noteChange(getJournalPath(), std::nullopt);
    unfinished_.clear();
    journalLeft_ = error.operator bool();
    if (error && error != journalRemovalError_)
        logError("cannot remove %s: %s", getJournalPath().c_str(), error.message().c_str());
    journalRemovalError_ = error;
}

void Files::finishInterruptedChange(const std::vector<Entry>& entries, const std::vector<Read>& found) {
    const ChangeUnderWay underWay(*this, entries);
    std::size_t done = 0;
    std::error_code error;
    while (done < entries.size()) {
        const std::string path = pathOf(entries[done].name);
        if ((error = makeWay(path, found[done])) || (error = place(path, entries[done].bytes)))
            break;
        ++done;
    }
    if (!error) {
        logDebug("The save that the last run began is finished");
        closeJournal();
        return;
    }
    const std::string failed = pathOf(entries[done].name);
    // The run that began the change may have put any of its files in place, not only those that this start did.
    const std::error_code undone = undo(entries, entries.size());
    logError("The last run ended while saving, and %s cannot be written (%s), so that save is %s", failed.c_str(),
             error.message().c_str(),
             undone ? "neither finished nor undone yet: the game goes on from it, and finishes it once it can"
                    : "undone");
    if (undone)
        unfinished_ = entries;
    else
        closeJournal();
}

void Files::setJournalAside(const std::string& reason) {
    const std::string journal = getJournalPath();
    const std::optional<std::string> kept = setAside(journal);
    journalAwaitsSettingAside_ = !kept;
    logError("The last run ended while saving, and %s, which was to finish that, cannot be believed: %s. The save "
             "files are taken as they are, and it %s",
             journal.c_str(), reason.c_str(), kept ? ("is kept as " + *kept).c_str() : "cannot be moved either");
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

template <class IsFree>
int Files::findKeptNumber(const std::vector<std::string>& paths, IsFree isFree) const {
    for (int number = 1;; ++number) {
        bool free = true;
        for (std::size_t index = 0; free && index < paths.size(); ++index)
            free = isFree(index, keptName(paths[index], number));
        if (free)
            return number;
    }
}

std::optional<std::string> Files::setAside(const std::string& path) {
    if (stopped_)
        return std::nullopt;
    // Nor at a name that a change under way, or one still to be finished, is to put a file at.
    const auto isNamedByAChange = [this](const std::string& name) {
        return std::ranges::find(changing_, name) != changing_.end() || findUnfinished(name) != nullptr;
    };
    const std::string kept =
        keptName(path, findKeptNumber(std::vector{path}, [&](std::size_t, const std::string& name) {
                     return !fileSystem_.exists(name) && !isNamedByAChange(name);
                 }));
    if (fileSystem_.rename(path, kept))
        return std::nullopt;
    noteChange(path, std::nullopt);
    return kept;
}

Files::Copies Files::keepCopies(const std::vector<std::string>& paths) {
    // What the game plays from: for a file of a change that is not finished yet, what the change is to put there.
    std::vector<Read> reads;
    for (const std::string& path : paths)
        reads.push_back(readWithCause(path));
    // A copy that cannot be read now may be the one that is looked for: the copies wait for a start that can tell.
    std::error_code unread;
    std::string unreadCopy;
    const int number = findKeptNumber(paths, [&](std::size_t index, const std::string& kept) {
        if (!fileSystem_.exists(kept))
            return true;
        std::error_code error;
        const std::optional<std::string> held = fileSystem_.read(kept, MAX_WRITTEN_SIZE, error);
        if (isPassing(error) && !unread) {
            unread = error;
            unreadCopy = kept;
        }
        return reads[index].bytes && held == reads[index].bytes;
    });
    Copies copies;
    if (unread) {
        copies.error = unread;
        copies.culprit = unreadCopy;
    }
    std::vector<Replacement> missing;
    for (std::size_t index = 0; index < paths.size(); ++index) {
        copies.paths.push_back(keptName(paths[index], number));
        if (const Read& read = reads[index]; !read.bytes && read.error != std::errc::no_such_file_or_directory) {
            if (!copies.error) {
                copies.error = read.error;
                copies.culprit = paths[index];
            }
        } else if (read.bytes && !fileSystem_.exists(copies.paths.back())) {
            missing.push_back({copies.paths.back(), *read.bytes});
        }
    }
    if (stopped_)
        copies.error = FileError::Stopped;
    if (copies.error || missing.empty())
        return copies;
    Outcome outcome = change(missing);
    copies.error = outcome.error;
    copies.culprit = std::move(outcome.culprit);
    return copies;
}

void Files::reportBadAsset(const char* kind, const std::string& name) {
    if (reported_.insert(name).second)
        logError("the %s \"%s\" is %s", kind, name.c_str(), exists(name) ? "damaged" : "missing");
}

}
