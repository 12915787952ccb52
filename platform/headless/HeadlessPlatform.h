#pragma once

#include "engine/ports/Platform.h"
#include "platform/curl/CurlNetwork.h"
#include "platform/headless/RecordingAudio.h"
#include "platform/headless/RecordingHost.h"
#include "platform/headless/SoftwareRenderer.h"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <random>
#include <vector>

namespace engine {

/// A device with no window, no sound and a clock of its own, which records what the application asks of it. Files,
/// pictures, fonts and the network are real.
class HeadlessPlatform : public Platform {
public:
    struct Settings {
        std::string resourcePath;
        std::string writablePath;
        Size frameSize{720, 1280};
        std::uint32_t seed = 1;
    };
    struct MessageBox {
        std::string title;
        std::string text;
    };

    explicit HeadlessPlatform(Settings settings);
    ~HeadlessPlatform() override;

    bool openWindow(const std::string& title, const ContextAttributes& attributes) override;
    Size getFrameSize() const override { return settings_.frameSize; }
    SoftwareRenderer& getRenderer() override { return renderer_; }
    RecordingAudio& getAudioDevice() override { return audio_; }
    FontSource& getFontSource() override { return *fonts_; }
    FileSystem& getFileSystem() override { return *fileSystem_; }
    RecordingHost& getHost() override { return host_; }
    Network& getNetwork() override { return network_; }
    std::optional<Image> decodeImage(std::string_view bytes) override;
    std::string getResourcePath() const override { return settings_.resourcePath; }
    std::string getWritablePath() const override { return settings_.writablePath; }
    std::int64_t getWallClock() const override;
    std::uint32_t drawSeed() override { return static_cast<std::uint32_t>(seeds_()); }
    void wake() override;
    bool openUrl(const std::string& address) override;
    void showMessageBox(const std::string& title, const std::string& text) override;

    /// Blocks unless `wake` was called since the last time. False when the deadline comes first.
    bool sleepUntilWoken(std::chrono::steady_clock::time_point deadline);
    /// Moves the wall clock, also backwards, and by years as precisely as by a frame.
    void moveClock(double seconds);
    void setFrameSize(Size size) { settings_.frameSize = size; }
    void setSeed(std::uint32_t seed) { seeds_.seed(seed); }
    /// Only while no engine runs.
    void setFileSystem(std::unique_ptr<FileSystem> fileSystem);
    /// As a process does when it starts: the writable folder that its path names now is the one that the files go to.
    void holdWritableFolder();

    const std::vector<std::string>& getOpenedUrls() const { return openedUrls_; }
    const std::vector<MessageBox>& getMessageBoxes() const { return messageBoxes_; }

private:
    Settings settings_;
    SoftwareRenderer renderer_;
    RecordingAudio audio_;
    RecordingHost host_;
    CurlNetwork network_;
    std::unique_ptr<FontSource> fonts_;
    std::unique_ptr<FileSystem> fileSystem_;
    std::mt19937 seeds_;
    // The whole seconds apart, so that the fraction keeps its precision however far the clock has gone.
    std::int64_t wholeSeconds_ = 0;
    double fraction_ = 0;
    std::vector<std::string> openedUrls_;
    std::vector<MessageBox> messageBoxes_;
    std::mutex wakeMutex_;
    std::condition_variable wakeSignal_;
    bool woken_ = false;
};

}
