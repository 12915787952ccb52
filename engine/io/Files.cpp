#include "engine/io/Files.h"

#include "engine/base/Log.h"
#include "engine/io/PropertyList.h"
#include "engine/ports/FileSystem.h"
#include "engine/ports/Platform.h"

#include <algorithm>

namespace engine {

Files::Files(Platform& platform)
    : fileSystem_(platform.getFileSystem()), resourcePath_(platform.getResourcePath()),
      writablePath_(platform.getWritablePath()) {}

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

bool Files::write(const std::string& path, std::string_view bytes) const {
    const std::string temporary = path + ".tmp";
    if (fileSystem_.writeAndSync(temporary, bytes) && fileSystem_.rename(temporary, path))
        return true;
    fileSystem_.remove(temporary);
    if (std::ranges::find(failedWrites_, path) == failedWrites_.end())
        failedWrites_.push_back(path);
    return false;
}

void Files::reportFailedWrites() {
    if (failedWrites_.empty())
        return;
    std::string paths = failedWrites_.front();
    for (std::size_t index = 1; index < failedWrites_.size(); ++index)
        paths += (index + 1 < failedWrites_.size() ? ", " : " and ") + failedWrites_[index];
    failedWrites_.clear();
    logError("cannot write %s", paths.c_str());
}

bool Files::writePropertyList(const std::string& path, const ValueMap& entries) const {
    return write(path, toPropertyList(entries));
}

std::optional<std::string> Files::setAside(const std::string& path) const {
    std::string kept = path + ".kept";
    for (int number = 2; fileSystem_.exists(kept); ++number)
        kept = format("%s.kept%d", path.c_str(), number);
    return fileSystem_.rename(path, kept) ? std::optional(kept) : std::nullopt;
}

void Files::reportBadAsset(const char* kind, const std::string& name) {
    if (reported_.insert(name).second)
        logError("the %s \"%s\" is %s", kind, name.c_str(), exists(name) ? "damaged" : "missing");
}

}
