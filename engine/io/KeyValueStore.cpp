#include "engine/io/KeyValueStore.h"

#include "engine/base/Log.h"
#include "engine/io/Files.h"

namespace engine {

KeyValueStore::KeyValueStore(const Files& files) : files_(files), path_(files.getWritablePath() + FILE_NAME) {
    if (std::optional<ValueMap> stored = files_.readPropertyList(path_))
        entries_ = std::move(*stored);
    else if (files_.exists(path_))
        logError("cannot read %s; it is kept as %s", path_.c_str(), files_.setAside(path_).value_or(path_).c_str());
}

int KeyValueStore::getInteger(const std::string& key) const {
    const auto found = entries_.find(key);
    return found != entries_.end() ? found->second.asInt() : 0;
}

bool KeyValueStore::setInteger(const std::string& key, int value) {
    Value& entry = entries_[key];
    if (entry != Value(value) || !written_) {
        entry = value;
        written_ = files_.writePropertyList(path_, entries_);
    }
    return written_;
}

}
