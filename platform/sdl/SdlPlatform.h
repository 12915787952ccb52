#pragma once

#include "engine/ports/Platform.h"
#include "platform/curl/CurlNetwork.h"
#include "platform/posix/PosixFileSystem.h"

#include <memory>

namespace engine {

class SdlWindow;

/// The desktop as a device: a window, the sound card, the disk and the real clock.
class SdlPlatform final : public Platform {
public:
    struct Settings {
        std::string resourcePath;
        std::string writablePath;
        std::optional<Size> windowSize;
        /// An open descriptor of the writable folder, through which its files are reached, or -1 to open the folder
        /// that the path names.
        int writableFolder = -1;
    };

    /// Null, after one line of error, when there is no display.
    static std::unique_ptr<SdlPlatform> create(Settings settings, Host& host);

    /// SDL's video has been started; the platform ends it.
    SdlPlatform(Settings settings, Host& host);
    ~SdlPlatform() override;

    bool openWindow(const std::string& title, const ContextAttributes& attributes) override;
    Size getFrameSize() const override;
    Renderer& getRenderer() override;
    AudioDevice& getAudioDevice() override { return *audio_; }
    FontSource& getFontSource() override { return *fonts_; }
    FileSystem& getFileSystem() override { return fileSystem_; }
    Host& getHost() override { return host_; }
    Network& getNetwork() override { return network_; }
    std::optional<Image> decodeImage(std::string_view bytes) override;
    std::string getResourcePath() const override { return settings_.resourcePath; }
    std::string getWritablePath() const override { return settings_.writablePath; }
    std::int64_t getWallClock() const override;
    std::uint32_t drawSeed() override;
    void wake() override;
    bool openUrl(const std::string& address) override;
    void showMessageBox(const std::string& title, const std::string& text) override;

    /// Only once it has been opened.
    const SdlWindow& getWindow() const { return *window_; }

private:
    Settings settings_;
    Host& host_;
    PosixFileSystem fileSystem_;
    bool isHoldingFolder_ = false;
    CurlNetwork network_;
    std::unique_ptr<FontSource> fonts_;
    std::unique_ptr<AudioDevice> audio_;
    std::unique_ptr<SdlWindow> window_;
};

}
