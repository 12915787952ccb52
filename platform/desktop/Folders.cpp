#include "platform/desktop/Folders.h"

#include "engine/base/Log.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* RESOURCE_FOLDER = "Resources";
constexpr const char* DATA_FOLDER = "vellomiria";

fs::path getLibraryFolder() {
    Dl_info library{};
    dladdr(reinterpret_cast<void*>(&getLibraryFolder), &library);
    std::error_code ignored;
    return fs::canonical(library.dli_fname, ignored).parent_path();
}

/// Empty unless the variable holds an absolute path, as the XDG base directory rules ask.
fs::path pathFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && fs::path(value).is_absolute() ? value : "";
}

fs::path getDefaultDataFolder() {
    if (const fs::path dataHome = pathFromEnvironment("XDG_DATA_HOME"); !dataHome.empty())
        return dataHome / DATA_FOLDER;
    const fs::path home = pathFromEnvironment("HOME");
    return home.empty() ? home : home / ".local/share" / DATA_FOLDER;
}

/// Permissions do not tell: they say nothing of root, or of a read-only disk.
std::error_code tryWritingIn(const fs::path& folder) {
    std::string probe = folder / ".probe-XXXXXX";
    const int descriptor = mkstemp(probe.data());
    if (descriptor < 0)
        return {errno, std::generic_category()};
    close(descriptor);
    unlink(probe.c_str());
    return {};
}

}

std::optional<std::string> findResourceFolder() {
    const fs::path folder = getLibraryFolder() / RESOURCE_FOLDER;
    std::error_code error;
    if (!fs::is_directory(folder, error) || fs::is_empty(folder, error) || error) {
        logError("The game's assets are missing from %s", folder.c_str());
        return std::nullopt;
    }
    return folder / "";
}

std::optional<std::string> prepareDataFolder(const std::string& wish) {
    const fs::path folder = wish.empty() ? getDefaultDataFolder() : fs::path(wish);
    if (folder.empty()) {
        logError("There is no home directory to save in; name a folder with --data");
        return std::nullopt;
    }
    std::error_code error;
    fs::create_directories(folder, error);
    if (!error)
        error = tryWritingIn(folder);
    if (error) {
        logError("Cannot write to the data folder %s: %s", folder.c_str(), error.message().c_str());
        return std::nullopt;
    }
    return fs::absolute(folder, error) / "";
}

}
