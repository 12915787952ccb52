#include "platform/desktop/RunGame.h"

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "platform/desktop/Folders.h"
#include "platform/desktop/Options.h"
#include "platform/sdl/MainLoop.h"
#include "platform/sdl/SdlPlatform.h"

#include <cstdio>
#include <cstdlib>

namespace engine {
namespace {

constexpr int EXIT_USAGE = 2;

bool play(const Options& options, Host& host) {
    const auto resourcePath = findResourceFolder();
    if (!resourcePath)
        return false;
    // Held until the engine and the platform have ended, and written their last save.
    const auto dataFolder = prepareDataFolder(options.dataFolder);
    if (!dataFolder)
        return false;
    const auto platform =
        SdlPlatform::create({*resourcePath, dataFolder->getPath(), options.size, dataFolder->getDescriptor()}, host);
    if (!platform)
        return false;
    Engine engine(*platform, createApplication({options.language}));
    if (!engine.launch())
        return false;
    MainLoop(engine, platform->getWindow()).run();
    return true;
}

}

int runGame(std::span<const std::string> arguments, Host& host) {
    const auto options = parseOptions(arguments);
    if (!options)
        return EXIT_USAGE;
    if (options->help) {
        std::fputs(getUsage(), stdout);
        return EXIT_SUCCESS;
    }
    setVerboseLogging(options->verbose);
    return play(*options, host) ? EXIT_SUCCESS : EXIT_FAILURE;
}

}
