/*
 * Opens a window together with its SDL renderer and answers questions about its size and state.
 * Opening is tried first with the wished attributes and hardware acceleration, then with default
 * attributes and any renderer SDL can offer. The window is shown only once both exist.
 */
#include "platform/sdl/SdlWindow.h"

#include "engine/base/Log.h"

namespace engine {
namespace {

constexpr Size PHONE_SHAPE{9, 16};
/// The rest of the screen is left to the title bar.
constexpr float SHARE_OF_SCREEN = 0.9F;
constexpr SDL_Rect ASSUMED_SCREEN{0, 0, 1280, 720};

Size portraitSizeThatFits() {
    SDL_Rect screen{};
    if (SDL_GetDisplayUsableBounds(0, &screen) != 0)
        screen = ASSUMED_SCREEN;
    // The tighter side decides. On the assumed 1280 by 720 screen that is the height: 720 / 16 is
    // 45, the scale is 40.5, and the window comes to 364 by 648 once the fraction is cut off.
    const float scale = SHARE_OF_SCREEN * std::min(screen.w / PHONE_SHAPE.width, screen.h / PHONE_SHAPE.height);
    return {PHONE_SHAPE.width * scale, PHONE_SHAPE.height * scale};
}

// SDL keeps these as global state and reads them when a window or context is made, so they must be
// set before `tryToOpen`.
void askFor(const ContextAttributes& attributes) {
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attributes.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attributes.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attributes.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attributes.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attributes.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attributes.stencil);
}

/// The window stays hidden until it has a renderer, because choosing one may replace the window.
std::unique_ptr<SdlWindow> tryToOpen(const std::string& title, Size size, Uint32 rendererFlags) {
    SdlWindow::OwnedWindow window(SDL_CreateWindow(
        title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(size.width),
        static_cast<int>(size.height), SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window)
        return nullptr;
    // With -1, SDL picks the first driver that supports the flags. If there is none, the hidden
    // window is destroyed on return.
    SdlWindow::OwnedRenderer renderer(SDL_CreateRenderer(window.get(), -1, rendererFlags));
    if (!renderer)
        return nullptr;
    return std::make_unique<SdlWindow>(std::move(window), std::move(renderer));
}

}

std::unique_ptr<SdlWindow> SdlWindow::open(const std::string& title, std::optional<Size> size,
                                           const ContextAttributes& wish) {
    const Size windowSize = size ? *size : portraitSizeThatFits();
    askFor(wish);
    if (auto window = tryToOpen(title, windowSize, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC))
        return window;
    // Replaces the wish that the first attempt left in SDL's global state.
    askFor({});
    return tryToOpen(title, windowSize, SDL_RENDERER_PRESENTVSYNC);
}

// The members are declared in the order window, SDL renderer, renderer, so they are destroyed in
// reverse and the window goes last.
SdlWindow::SdlWindow(OwnedWindow window, OwnedRenderer renderer)
    : window_(std::move(window)), sdlRenderer_(std::move(renderer)), renderer_(*sdlRenderer_) {
    SDL_ShowWindow(window_.get());
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(sdlRenderer_.get(), &info);
    logDebug("Drawing with %s on %s", info.name, SDL_GetCurrentVideoDriver());
}

Size SdlWindow::getFrameSize() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSizeInPixels(window_.get(), &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

Vec2 SdlWindow::toPixels(int x, int y) const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_.get(), &width, &height);
    const Size frame = getFrameSize();
    // A window 800 units wide with a frame of 1600 pixels turns x 100 into 200.
    return {x * frame.width / width, y * frame.height / height};
}

bool SdlWindow::isMinimised() const {
    // A hidden window counts as minimised too.
    return (SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

void SdlWindow::showMessageBox(const std::string& title, const std::string& text) {
    // Blocks until the user dismisses the box. If it cannot be shown, its text goes to the log
    // instead.
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(), window_.get()) != 0)
        logError("Cannot show the message \"%s: %s\": %s", title.c_str(), text.c_str(), SDL_GetError());
}

}
