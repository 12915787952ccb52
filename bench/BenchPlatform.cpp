/*
 * Draws through a real SDL renderer on an off-screen window and leaves the rest to the headless
 * device. startOffscreenVideo() must run before the constructor, which opens the window and the
 * renderer at once. Encoded pictures pass through decodeImage(), where their bytes can be copied
 * on the way to the device.
 */
#include "BenchPlatform.h"

#include <cstdio>
#include <cstdlib>

namespace engine {

namespace {

SDL_Window* openOffscreenWindow(Size size) {
    SDL_Window* window = SDL_CreateWindow("Bench", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                          static_cast<int>(size.width), static_cast<int>(size.height), 0);
    if (window == nullptr) {
        std::fprintf(stderr, "Cannot open an off-screen window: %s\n", SDL_GetError());
        std::exit(EXIT_FAILURE);
    }
    return window;
}

/// No vsync, so that a frame takes only as long as its work.
SDL_Renderer* openRenderer(SDL_Window* window) {
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (renderer == nullptr) {
        std::fprintf(stderr, "Cannot draw off screen: %s\n", SDL_GetError());
        std::exit(EXIT_FAILURE);
    }
    return renderer;
}

}

void startOffscreenVideo() {
    // The driver hints must be set before SDL_Init, which picks the video driver. The override
    // priority beats environment variables.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "opengl", SDL_HINT_OVERRIDE);
    // As the game's own platform asks.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "Cannot start SDL's off-screen video: %s\n", SDL_GetError());
        std::exit(EXIT_FAILURE);
    }
}

// The order of the members matters: the window takes its size from the device, the renderer needs
// the window, and glFinish is looked up once the renderer has made its OpenGL context.
BenchPlatform::BenchPlatform(HeadlessPlatform::Settings settings)
    : device_(std::move(settings)), window_(openOffscreenWindow(device_.getFrameSize())),
      sdlRenderer_(openRenderer(window_.get())), renderer_(*sdlRenderer_),
      finish_(reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"))) {}

std::optional<Image> BenchPlatform::decodeImage(std::string_view bytes) {
    if (recording_)
        pictures_.emplace_back(bytes);
    return device_.decodeImage(bytes);
}

void BenchPlatform::finishDrawing() const {
    // Hands SDL's batched commands to OpenGL first, since glFinish waits only for commands already
    // issued.
    SDL_RenderFlush(sdlRenderer_.get());
    if (finish_ != nullptr)
        finish_();
}

std::vector<std::string> BenchPlatform::takeRecordedPictures() {
    recording_ = false;
    return std::exchange(pictures_, {});
}

}
