#include "platform/desktop/EntryPoint.h"

#include "platform/desktop/DevelopmentHost.h"
#include "platform/desktop/RunGame.h"

#include <csignal>

int vellomiria_main(int argumentCount, char** arguments) {
    // A shell starts its background jobs with SIGINT ignored, and SDL only listens to a signal that has its default.
    std::signal(SIGINT, SIG_DFL);
    engine::DevelopmentHost host;
    return engine::runGame(std::vector<std::string>(arguments + 1, arguments + argumentCount), host);
}
