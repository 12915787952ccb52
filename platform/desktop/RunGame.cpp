#include "platform/desktop/RunGame.h"

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "platform/desktop/Folders.h"
#include "platform/desktop/Options.h"
#include "platform/sdl/MainLoop.h"
#include "platform/sdl/SdlPlatform.h"

#include <signal.h>

#include <cstdio>
#include <cstdlib>

namespace engine {
namespace {

constexpr int EXIT_USAGE = 2;

/// A terminal that closes hangs up the programs that it started. Then the game ends as on SIGTERM, which SDL turns into
/// a quit that saves, unless the hang-up was to be ignored, as under nohup.
void endOnHangUpAsOnTermination() {
    struct sigaction before {};
    if (sigaction(SIGHUP, nullptr, &before) != 0 || before.sa_handler != SIG_DFL)
        return;
    struct sigaction hangUp {};
    hangUp.sa_handler = [](int) { raise(SIGTERM); };
    sigemptyset(&hangUp.sa_mask);
    sigaction(SIGHUP, &hangUp, nullptr);
}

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
    return !engine.hasStoppedAtStart();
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
    endOnHangUpAsOnTermination();
    return play(*options, host) ? EXIT_SUCCESS : EXIT_FAILURE;
}

}
