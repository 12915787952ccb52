#pragma once

// What the fuzz targets that load the game share: the root scene, which loads the saves and the tables as the game
// does, and a check that ends the run.

#include "core/GameDM.h"
#include "core/InitScene.h"
#include "core/OldGameDM.h"
#include "engine/Application.h"
#include "engine/Services.h"
#include "engine/io/KeyValueStore.h"
#include "engine/scene/Director.h"

#include <cstdlib>

/// Runs the root scene, and then shows nothing more.
class RootSceneLoader final : public engine::Application {
public:
    engine::ContextAttributes getContextAttributes() const override { return {}; }
    bool onLaunch() override {
        if (!engine::director().createView("fuzz"))
            return false;
        engine::director().runScene(InitScene::sharedInstance());
        return true;
    }
    void onEnterBackground() override {}
    void onEnterForeground() override {}
    std::vector<std::string> getFilesWrittenTogether() const override {
        return {GameDM::MAIN_FILE_NAME, GameDM::GAME_FILE_NAME, engine::KeyValueStore::FILE_NAME};
    }
    std::vector<std::string> getFilesReadAtStart() const override {
        return {OldGameDM::MAIN_FILE_NAME, OldGameDM::GAME_FILE_NAME};
    }
};

/// Past the delay after which the root scene loads the game, and short of the title.
constexpr double LOADING_TIME = 0.5;

/// A finding: libFuzzer keeps the input.
inline void expect(bool condition) {
    if (!condition)
        std::abort();
}
