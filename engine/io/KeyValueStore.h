#pragma once

#include "engine/base/Value.h"
#include "engine/io/Files.h"

#include <optional>
#include <string>

namespace engine {

/// Integers that outlive the run, in one property list in the writable folder. A change is written at once, unless it
/// is staged to reach the disk together with other files. A damaged file is set aside, and is never written over; one
/// that cannot be read for another cause stops the start.
class KeyValueStore {
public:
    static constexpr const char* FILE_NAME = "key_values.plist";

    explicit KeyValueStore(Files& files);

    /// An absent key reads as 0. A staged value is read as if it were stored.
    int getInteger(const std::string& key) const;
    /// Also gives up a value staged under the key: the later one holds.
    bool setInteger(const std::string& key, int value);

    /// Keeps the value in memory until the file is written with `takeStagedWrite`, so that it reaches the disk in one
    /// change with the other files of that write. A value written at once in between does not take it along.
    void stageInteger(const std::string& key, int value) { staged_[key] = value; }
    bool hasStagedValues() const { return !staged_.empty(); }
    /// The file with the staged values in it, or nothing when there are none, or it may not be written. Once the write
    /// is over, `endStagedWrite` must be told whether it succeeded; a staged value stays staged until one does.
    std::optional<Files::Replacement> takeStagedWrite();
    void endStagedWrite(bool written);

private:
    /// Whether the file may be written: one that could not be read is moved out of the way first, or else kept.
    bool mayWrite();

    Files& files_;
    std::string path_;
    ValueMap entries_;
    ValueMap staged_;
    /// The bytes of the write that `takeStagedWrite` gave, until it is over.
    std::optional<std::string> stagedWrite_;
    bool written_ = true;
    bool awaitsSettingAside_ = false;
};

}
