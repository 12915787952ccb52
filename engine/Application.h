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
    /// The names of the files that it writes in the writable folder, where the start removes what a run that ended
    /// while writing them left behind.
    virtual std::vector<std::string> getFileNames() const { return {}; }
};

struct LaunchOptions {
    /// A language tag such as "en" or "zh-Hant"; empty when the user asked for none.
    std::string language{};
};

/// The start-up hook. The program defines it; whoever starts the engine calls it.
std::unique_ptr<Application> createApplication(const LaunchOptions& options);

}
