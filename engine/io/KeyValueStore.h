#pragma once

#include "engine/base/Value.h"

#include <string>

namespace engine {

class Files;

/// Integers that outlive the run, in one property list in the writable folder. Every change is written at once. A file
/// that cannot be read is set aside, and is never written over.
class KeyValueStore {
public:
    static constexpr const char* FILE_NAME = "key_values.plist";

    explicit KeyValueStore(const Files& files);

    /// An absent key reads as 0.
    int getInteger(const std::string& key) const;
    bool setInteger(const std::string& key, int value);

private:
    const Files& files_;
    std::string path_;
    ValueMap entries_;
    bool written_ = true;
    bool awaitsSettingAside_ = false;
};

}
