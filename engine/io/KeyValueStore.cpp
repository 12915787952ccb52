#include "engine/io/KeyValueStore.h"

#include "engine/base/Log.h"
#include "engine/io/PropertyList.h"

#include <utility>

namespace engine {

KeyValueStore::KeyValueStore(Files& files) : files_(files), path_(files.getWritablePath() + FILE_NAME) {
    // The start has stopped already, and is to touch nothing.
    if (files_.hasStopped())
        return;
    Files::Contents stored = files_.loadPropertyList(path_);
    if (stored.entries) {
        entries_ = std::move(*stored.entries);
    } else if (!isDamage(stored.error)) {
        // Unread for a passing cause, it is no verdict on the file.
        if (stored.error != std::errc::no_such_file_or_directory)
            files_.stopStart(path_, stored.error);
    } else {
        const std::optional<std::string> kept = files_.setAside(path_);
        awaitsSettingAside_ = !kept;
        if (kept)
            logError("cannot read %s: %s; it is kept as %s", path_.c_str(), stored.error.message().c_str(),
                     kept->c_str());
        else
            logError("can neither read nor move %s (%s); it is not saved over", path_.c_str(),
                     stored.error.message().c_str());
    }
}

int KeyValueStore::getInteger(const std::string& key) const {
    for (const ValueMap* entries : {&staged_, &entries_})
        if (const auto found = entries->find(key); found != entries->end())
            return found->second.asInt();
    return 0;
}

bool KeyValueStore::setInteger(const std::string& key, int value) {
    staged_.erase(key);
    Value& entry = entries_[key];
    if (entry != Value(value) || !written_) {
        entry = value;
        written_ = mayWrite() && files_.writePropertyList(path_, entries_);
    }
    return written_;
}

bool KeyValueStore::mayWrite() {
    awaitsSettingAside_ = awaitsSettingAside_ && files_.exists(path_) && !files_.setAside(path_);
    return !awaitsSettingAside_;
}

std::optional<Files::Replacement> KeyValueStore::takeStagedWrite() {
    if (staged_.empty() || !mayWrite())
        return std::nullopt;
    ValueMap entries = staged_;
    entries.insert(entries_.begin(), entries_.end());
    stagedWrite_ = toPropertyList(entries);
    return Files::Replacement{path_, *stagedWrite_};
}

void KeyValueStore::endStagedWrite(bool written) {
    // A write that failed may still be under way in a change that is neither finished nor undone, and that is to put
    // these bytes in the file: they are then as good as written, and a value written at once goes on from them.
    const std::optional<std::string> taken = std::exchange(stagedWrite_, std::nullopt);
    if (!written && (!taken || files_.read(path_) != taken))
        return;
    staged_.merge(entries_);
    entries_ = std::exchange(staged_, {});
    written_ = true;
}

}
