/*
 * Passes an address to SDL only after checking its scheme, and logs each refusal or failure.
 */
#include "platform/sdl/Browser.h"

#include "engine/base/Log.h"

#include <SDL.h>

#include <string_view>

namespace engine {
namespace {

bool hasScheme(const std::string& address, std::string_view scheme) {
    return SDL_strncasecmp(address.c_str(), scheme.data(), scheme.size()) == 0;
}

}

bool openInBrowser(const std::string& address) {
    if (!hasScheme(address, "http://") && !hasScheme(address, "https://")) {
        logError("Not a web address: %s", address.c_str());
        return false;
    }
    if (SDL_OpenURL(address.c_str()) != 0) {
        logError("Cannot open %s: %s", address.c_str(), SDL_GetError());
        return false;
    }
    return true;
}

}
