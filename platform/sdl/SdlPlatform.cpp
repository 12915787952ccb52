#include "platform/sdl/SdlPlatform.h"

#include "engine/base/Log.h"
#include "platform/png/Png.h"
#include "platform/sdl/Browser.h"
#include "platform/sdl/MixerAudio.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/sdl/SystemFonts.h"

#include <cstdlib>
#include <ctime>
#include <random>

namespace engine {
namespace {

void setHints() {
    // Left to itself, SDL falls back on a driver that shows nothing. SDL_VIDEODRIVER still overrides this.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, std::getenv("WAYLAND_DISPLAY") != nullptr ? "x11,wayland" : "x11");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    // These two defaults suit a game that fills the screen, not one that sits in a corner of the desktop.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
}

}

std::unique_ptr<SdlPlatform> SdlPlatform::create(Settings settings, Host& host) {
    setHints();
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        logError("There is no display to open a window on (%s)", SDL_GetError());
        SDL_Quit();
        return nullptr;
    }
    // Otherwise an input method may take the Escape key.
    SDL_StopTextInput();
    auto platform = std::make_unique<SdlPlatform>(std::move(settings), host);
    // Without the folder that it holds, the game would write wherever its path leads.
    return platform->isHoldingFolder_ ? std::move(platform) : nullptr;
}

SdlPlatform::SdlPlatform(Settings settings, Host& host)
    : settings_(std::move(settings)), host_(host), fonts_(createFontSource()), audio_(openAudioDevice()) {
    const std::error_code error = settings_.writableFolder >= 0
                                      ? fileSystem_.holdFolder(settings_.writablePath, settings_.writableFolder)
                                      : fileSystem_.holdFolder(settings_.writablePath);
    isHoldingFolder_ = !error;
    if (error)
        logError("Cannot open the data folder %s: %s", settings_.writablePath.c_str(), error.message().c_str());
}

SdlPlatform::~SdlPlatform() {
    window_.reset();
    audio_.reset();
    fonts_.reset();
    SDL_Quit();
}

bool SdlPlatform::openWindow(const std::string& title, const ContextAttributes& attributes) {
    window_ = SdlWindow::open(title, settings_.windowSize, attributes);
    if (!window_)
        logError("Cannot open a window: %s", SDL_GetError());
    return window_ != nullptr;
}

Size SdlPlatform::getFrameSize() const {
    return window_ ? window_->getFrameSize() : Size{};
}

Renderer& SdlPlatform::getRenderer() {
    return window_->getRenderer();
}

std::optional<Image> SdlPlatform::decodeImage(std::string_view bytes) {
    return decodePng(bytes);
}

std::int64_t SdlPlatform::getWallClock() const {
    return std::time(nullptr);
}

std::uint32_t SdlPlatform::drawSeed() {
    return std::random_device()();
}

void SdlPlatform::wake() {
    SDL_Event event{};
    event.type = SDL_USEREVENT;
    SDL_PushEvent(&event);
}

bool SdlPlatform::openUrl(const std::string& address) {
    return openInBrowser(address);
}

void SdlPlatform::showMessageBox(const std::string& title, const std::string& text) {
    window_->showMessageBox(title, text);
}

}
