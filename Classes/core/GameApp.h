#pragma once

#include "config/Types.h"
#include "engine/Application.h"

#include <optional>

/// The game as the engine sees it: it sets up the view, runs the root scene, and saves when it is put away.
class GameApp final : public engine::Application {
public:
    /// A language that is given becomes the player's choice.
    explicit GameApp(std::optional<Language> language) : language_(language) {}

    engine::ContextAttributes getContextAttributes() const override;
    bool onLaunch() override;
    /// Every way of quitting goes through this too.
    void onEnterBackground() override;
    void onEnterForeground() override;
    std::vector<std::string> getFilesWrittenTogether() const override;
    std::vector<std::string> getFilesReadAtStart() const override;

private:
    std::optional<Language> language_;
};
