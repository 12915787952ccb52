#pragma once

#include "engine/base/Value.h"
#include "engine/io/Files.h"

#include <optional>
#include <string>

/// One save file in the writable folder: a property list of numbers written as text. Entries that nobody asks for
/// are written back as they were read.
class SaveFile final {
public:
    /// `ownEntries` holds each entry that the game writes into the file, at its widest (see `Files::loadPropertyList`).
    explicit SaveFile(std::string name, engine::ValueMap ownEntries = {})
        : name_(std::move(name)), ownEntries_(std::move(ownEntries)) {}

    /// Replaces the entries by the file's, which are none when there is no file. Else the cause why it cannot be read:
    /// the entries are then empty, and `engine::isDamage` tells a damaged file from one unread for a passing cause.
    std::error_code load();
    bool save();
    /// What `save` would write, or nothing while a file that could not be read cannot be moved out of its way. The
    /// caller writes it, maybe with other files, and tells `endSave` whether that succeeded.
    std::optional<engine::Files::Replacement> takeSave();
    void endSave(bool written);
    /// Moves the file to another name and gives its new path. If that fails, `save` leaves the file alone until it
    /// can be moved.
    std::optional<std::string> setAside();

    std::string getPath() const;
    bool exists() const;
    bool isEmpty() const { return entries_.empty(); }
    /// Whether the last try at writing the file failed, so that it lacks what was set before it.
    bool lastSaveFailed() const { return lastSaveFailed_; }
    /// Null when absent.
    engine::Value getValue(const std::string& key) const;
    void setValue(const std::string& key, engine::Value value) { entries_[key] = std::move(value); }
    /// Nothing when the entry is absent or holds no number.
    std::optional<int> getNumber(const std::string& key) const;
    void setNumber(const std::string& key, int number) { setValue(key, std::to_string(number)); }
    bool contains(const std::string& key) const { return entries_.contains(key); }
    void erase(const std::string& key) { entries_.erase(key); }

private:
    std::string name_;
    engine::ValueMap ownEntries_;
    engine::ValueMap entries_;
    bool awaitsSettingAside_ = false;
    bool lastSaveFailed_ = false;
};
