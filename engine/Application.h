#pragma once

#include "engine/ports/Platform.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

/// What the engine tells the program that stands on it.
class Application {
public:
    virtual ~Application() = default;

    /// Asked before there is a view.
    virtual ContextAttributes getContextAttributes() const = 0;
    /// Makes the view and runs the first scene. False ends the run.
    virtual bool onLaunch() = 0;
    virtual void onEnterBackground() = 0;
    virtual void onEnterForeground() = 0;
    /// The files of the writable folder that the program writes in one change of several.
    virtual std::vector<std::string> getFilesWrittenTogether() const { return {}; }
    /// The other files of the writable folder that its start reads. Like those written together, each is read before
    /// anything is changed, so that one that cannot be read now stops the start before it has written anything.
    virtual std::vector<std::string> getFilesReadAtStart() const { return {}; }
};

struct LaunchOptions {
    /// A language tag such as "en" or "zh-Hant"; empty when the user asked for none.
    std::string language{};
};

/// The start-up hook. The program defines it; whoever starts the engine calls it.
std::unique_ptr<Application> createApplication(const LaunchOptions& options);

}
