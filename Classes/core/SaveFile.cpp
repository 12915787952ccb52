/*
 * Keeps one property list in memory and moves it to and from disk as a whole. `load` fills the
 * entries, the getters and setters work on them alone, and a change reaches the disk only through
 * `save`, or through `takeSave`, the caller's own write and `endSave`. A file that could not be
 * moved aside holds writing back until a later try succeeds.
 */
#include "core/SaveFile.h"

#include "engine/Services.h"
#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "engine/io/PropertyList.h"
#include "framework/QXUtil.h"

using namespace engine;

std::error_code SaveFile::load() {
    Files::Contents stored = files().loadPropertyList(getPath(), ownEntries_);
    entries_ = std::move(stored.entries).value_or(ValueMap{});
    lastSaveFailed_ = false;
    // A missing file is a fresh start, not an error.
    return stored.error == std::errc::no_such_file_or_directory ? std::error_code() : stored.error;
}

bool SaveFile::save() {
    // Without a replacement nothing is written, and the save counts as failed.
    const std::optional<Files::Replacement> replacement = takeSave();
    const bool written = replacement && files().write(replacement->path, replacement->bytes);
    endSave(written);
    return written;
}

std::optional<Files::Replacement> SaveFile::takeSave() {
    if (awaitsSettingAside_)
        setAside();
    if (awaitsSettingAside_)
        return std::nullopt;
    return Files::Replacement{getPath(), toPropertyList(entries_)};
}

void SaveFile::endSave(bool written) {
    logDebug("Data Save:[%s]:%s", written ? "Success" : "Faild!!", getPath().c_str());
    lastSaveFailed_ = !written;
}

std::optional<std::string> SaveFile::setAside() {
    std::optional<std::string> kept = exists() ? files().setAside(getPath()) : std::nullopt;
    // A file that is gone needs no moving, so saves wait only while one still stands there.
    awaitsSettingAside_ = exists() && !kept;
    return kept;
}

bool SaveFile::exists() const {
    return files().exists(getPath());
}

std::string SaveFile::getPath() const {
    return files().getWritablePath() + name_;
}

Value SaveFile::getValue(const std::string& key) const {
    const auto found = entries_.find(key);
    return found == entries_.end() ? Value() : found->second;
}

std::optional<int> SaveFile::getNumber(const std::string& key) const {
    return QXUtil::parseInt(getValue(key).asString());
}
