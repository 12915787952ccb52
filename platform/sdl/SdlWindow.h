#pragma once

#include "engine/ports/Platform.h"
#include "platform/sdl/SdlOwner.h"
#include "platform/sdl/SdlRenderer.h"

#include <SDL.h>

namespace engine {

/// A resizable window and the renderer that fills it.
class SdlWindow {
public:
    using OwnedWindow = SdlOwner<SDL_Window, SDL_DestroyWindow>;
    using OwnedRenderer = SdlOwner<SDL_Renderer, SDL_DestroyRenderer>;

    /// Without a size it is a portrait window that fits the screen. Null on failure, which `SDL_GetError` explains.
    static std::unique_ptr<SdlWindow> open(const std::string& title, std::optional<Size> size,
                                           const ContextAttributes& wish);

    SdlWindow(OwnedWindow window, OwnedRenderer renderer);

    Renderer& getRenderer() { return renderer_; }
    /// In real pixels.
    Size getFrameSize() const;
    /// Mouse events count in the desktop's units, which on a HiDPI screen are larger than pixels.
    Vec2 toPixels(int x, int y) const;
    bool isMinimised() const;
    void showMessageBox(const std::string& title, const std::string& text);

private:
    OwnedWindow window_;
    OwnedRenderer sdlRenderer_;
    SdlRenderer renderer_;
};

}
