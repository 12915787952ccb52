#include "engine/io/KeyValueStore.h"

#include "engine/base/Log.h"
#include "engine/io/Files.h"

namespace engine {

KeyValueStore::KeyValueStore(const Files& files) : files_(files), path_(files.getWritablePath() + FILE_NAME) {
    if (std::optional<ValueMap> stored = files_.readPropertyList(path_)) {
        entries_ = std::move(*stored);
    } else if (files_.exists(path_)) {
        const std::optional<std::string> kept = files_.setAside(path_);
        awaitsSettingAside_ = !kept;
        if (kept)
            logError("cannot read %s; it is kept as %s", path_.c_str(), kept->c_str());
        else
            logError("can neither read nor move %s; it is not saved over", path_.c_str());
    }
}

int KeyValueStore::getInteger(const std::string& key) const {
    const auto found = entries_.find(key);
    return found != entries_.end() ? found->second.asInt() : 0;
}

bool KeyValueStore::setInteger(const std::string& key, int value) {
    Value& entry = entries_[key];
    if (entry != Value(value) || !written_) {
        entry = value;
        // A file that could not be read is moved out of the way first, or else kept as it is.
        awaitsSettingAside_ = awaitsSettingAside_ && files_.exists(path_) && !files_.setAside(path_);
        written_ = !awaitsSettingAside_ && files_.writePropertyList(path_, entries_);
    }
    return written_;
}

}
