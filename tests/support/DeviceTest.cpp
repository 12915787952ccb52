/*
 * Gives a test its own temporary folder and headless device, and checks at the end what was left
 * behind. The constructor sends logged errors to errors_, tests take the ones they expect, and the
 * destructor kills the player before it looks at what remains. The file helpers work in the same
 * folder that the device writes to. EngineTest adds the launch of an application with an empty
 * scene.
 */
#include "support/DeviceTest.h"

#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "platform/png/Png.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

using namespace engine;

namespace {

std::filesystem::path makeTemporaryFolder() {
    // mkdtemp overwrites the six X characters in place, so it needs a string that can be changed.
    std::string path = std::filesystem::temp_directory_path() / "vellomiria-test-XXXXXX";
    EXPECT_NE(mkdtemp(path.data()), nullptr);
    return path;
}

class EmptyApplication final : public Application {
public:
    ContextAttributes getContextAttributes() const override { return {}; }
    bool onLaunch() override {
        director().createView("Test");
        director().runScene(make<Scene>());
        return true;
    }
    void onEnterBackground() override { director().stopAnimation(); }
    void onEnterForeground() override { director().startAnimation(); }
};

}

// Members are set up in the order of their declaration: the folder exists before the device is
// given its path, and live objects are counted before the device and the player are made.
DeviceTest::DeviceTest()
    : folder_(makeTemporaryFolder()), liveObjectsBefore_(Ref::getLiveCount()),
      device({.resourcePath = RESOURCE_PATH, .writablePath = folder_ / ""}) {
    setLogSink([this](LogLevel level, const std::string& line) {
        if (level == LogLevel::Error)
            errors_.push_back(line);
    });
}

DeviceTest::~DeviceTest() {
    // The game has to end first: objects that it still held would be counted as left alive, and
    // errors that it logs while ending still reach errors_.
    player.kill();
    // The sink holds this object's address, so it must go before the object does.
    setLogSink({});
    EXPECT_THAT(errors_, testing::IsEmpty());
    EXPECT_EQ(Ref::getLiveCount(), liveObjectsBefore_);
    std::filesystem::remove_all(folder_);
}

void DeviceTest::writeFile(const std::string& name, const std::string& bytes) const {
    std::ofstream(pathOf(name), std::ios::binary) << bytes;
}

std::string DeviceTest::readFile(const std::string& name) const {
    std::ostringstream bytes;
    // A file that cannot be opened reads as an empty string.
    bytes << std::ifstream(pathOf(name), std::ios::binary).rdbuf();
    return bytes.str();
}

void DeviceTest::screenshot(const std::string& name) {
    if (const char* folder = std::getenv("VELLOMIRIA_SCREENSHOTS")) {
        std::filesystem::create_directories(folder);
        EXPECT_TRUE(player.saveScreenshot(std::filesystem::path(folder) / (name + ".png")));
    }
}

EngineTest::EngineTest() {
    player.launch(std::make_unique<EmptyApplication>());
}

Node& EngineTest::scene() const {
    return *director().getRunningScene();
}

std::map<std::string, std::string> DeviceTest::listFolder() const {
    namespace fs = std::filesystem;
    std::map<std::string, std::string> found;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder_)) {
        const std::string name = fs::relative(entry.path(), folder_).string();
        // Links are asked about first, because is_directory follows a link and would report one to
        // a folder as a folder.
        found[name] = entry.is_symlink()     ? "a link to " + fs::read_symlink(entry.path()).string()
                      : entry.is_directory() ? std::string("a folder")
                                             : readFile(name);
    }
    return found;
}

std::string DeviceTest::makePicture(const std::string& name, int width, int height, Color4B color) const {
    EXPECT_TRUE(savePng(Image::filled(width, height, color), pathOf(name)));
    return pathOf(name);
}
