#pragma once

#include "platform/headless/HeadlessPlatform.h"
#include "platform/sdl/SdlOwner.h"
#include "platform/sdl/SdlRenderer.h"

#include <SDL.h>

#include <string>
#include <vector>

namespace engine {

/// The headless device, drawing through SDL's OpenGL renderer on an off-screen surface, so that a frame costs what it
/// costs in a window. It needs no display. SDL's video must have been started.
class BenchPlatform final : public Platform {
public:
    explicit BenchPlatform(HeadlessPlatform::Settings settings);

    bool openWindow(const std::string&, const ContextAttributes&) override { return true; }
    Size getFrameSize() const override { return device_.getFrameSize(); }
    Renderer& getRenderer() override { return renderer_; }
    AudioDevice& getAudioDevice() override { return device_.getAudioDevice(); }
    FontSource& getFontSource() override { return device_.getFontSource(); }
    FileSystem& getFileSystem() override { return device_.getFileSystem(); }
    Host& getHost() override { return device_.getHost(); }
    Network& getNetwork() override { return device_.getNetwork(); }
    std::optional<Image> decodeImage(std::string_view bytes) override;
    std::string getResourcePath() const override { return device_.getResourcePath(); }
    std::string getWritablePath() const override { return device_.getWritablePath(); }
    std::int64_t getWallClock() const override { return device_.getWallClock(); }
    std::uint32_t drawSeed() override { return device_.drawSeed(); }
    void wake() override { device_.wake(); }
    bool openUrl(const std::string& address) override { return device_.openUrl(address); }
    void showMessageBox(const std::string& title, const std::string& text) override {
        device_.showMessageBox(title, text);
    }

    HeadlessPlatform& getDevice() { return device_; }
    SDL_Renderer* getSdlRenderer() const { return sdlRenderer_.get(); }
    /// Waits until the drawing is done: an off-screen context otherwise reports frames that it has not yet drawn.
    void finishDrawing() const;

    /// Keeps the bytes of every picture that is decoded from now on.
    void recordPictures() { recording_ = true; }
    std::vector<std::string> takeRecordedPictures();

private:
    using OwnedWindow = SdlOwner<SDL_Window, SDL_DestroyWindow>;
    using OwnedRenderer = SdlOwner<SDL_Renderer, SDL_DestroyRenderer>;

    HeadlessPlatform device_;
    OwnedWindow window_;
    OwnedRenderer sdlRenderer_;
    SdlRenderer renderer_;
    void (*finish_)() = nullptr;
    bool recording_ = false;
    std::vector<std::string> pictures_;
};

/// Starts SDL's video on its off-screen driver, or exits after a line of error.
void startOffscreenVideo();

}
