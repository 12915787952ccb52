#pragma once

#include "engine/base/Geometry.h"
#include "engine/graphics/Image.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class AudioDevice;
class FileSystem;
class FontSource;
class Host;
class Network;
class Renderer;

/// The bits per pixel that the application wishes of its drawing surface.
struct ContextAttributes {
    int red = 0;
    int green = 0;
    int blue = 0;
    int alpha = 0;
    int depth = 0;
    int stencil = 0;
};

/// Everything outside the engine. It outlives the engine that stands on it.
class Platform {
public:
    virtual ~Platform() = default;

    /// False, after one line of error, when there can be no window. There is no renderer before this.
    virtual bool openWindow(const std::string& title, const ContextAttributes& attributes) = 0;
    /// The window's present size in real pixels.
    virtual Size getFrameSize() const = 0;

    virtual Renderer& getRenderer() = 0;
    virtual AudioDevice& getAudioDevice() = 0;
    virtual FontSource& getFontSource() = 0;
    virtual FileSystem& getFileSystem() = 0;
    virtual Host& getHost() = 0;
    virtual Network& getNetwork() = 0;
    virtual std::optional<Image> decodeImage(std::string_view bytes) = 0;

    /// Both end in a slash.
    virtual std::string getResourcePath() const = 0;
    virtual std::string getWritablePath() const = 0;

    /// Whole seconds since the epoch.
    virtual std::int64_t getWallClock() const = 0;
    /// A fresh seed for a random generator at each call.
    virtual std::uint32_t drawSeed() = 0;
    /// Rouses the main loop if it sleeps. Any thread may call this.
    virtual void wake() = 0;

    /// Opens an http or https address outside the game.
    virtual bool openUrl(const std::string& address) = 0;
    virtual void showMessageBox(const std::string& title, const std::string& text) = 0;
};

}
