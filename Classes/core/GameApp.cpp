/*
 * Starts the game for the engine and follows it into the background and back. Launch prepares the
 * view and its design size, then hands the language to the shared InitScene and runs it as the
 * root. Saving and music wait until that scene reports that it is standing, since the game can be
 * put away while it still loads.
 */
#include "core/GameApp.h"

#include "config/Events.h"
#include "core/AudioEngineYH.h"
#include "core/GameDM.h"
#include "core/InitScene.h"
#include "core/Languages.h"
#include "core/OldGameDM.h"
#include "engine/Services.h"
#include "engine/base/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/io/KeyValueStore.h"
#include "engine/scene/Director.h"
#include "rewards/Vrkmanager.h"

using namespace engine;

namespace {
constexpr const char* VIEW_NAME = "Vellomiria";
constexpr double FRAME_INTERVAL = 1.0 / 60;
constexpr Size MIN_DESIGN{650, 1286};
constexpr Size MAX_DESIGN{852, 1386};
constexpr float TALL_RATIO = 0.5F;

// Frames narrower than half their height get the taller design: 1080 by 2400 gives 0.45 and starts
// from a height of 1386, while 1080 by 1920 gives 0.5625 and starts from 1286.
Size chooseDesignSize(Size frame) {
    const float ratio = frame.width / frame.height;
    logDebug("画面表示基準:w[%f]h[%f] res[%f] ", frame.width, frame.height, ratio);
    Size design{MIN_DESIGN.width, ratio < TALL_RATIO ? MAX_DESIGN.height : MIN_DESIGN.height};
    Vrkmanager::SHOW_ALL(MIN_DESIGN.width, MAX_DESIGN.width, MIN_DESIGN.height, MAX_DESIGN.height, ratio, design.width,
                         design.height);
    logDebug("Vrk----------------TW : %f , TH : %f", design.width, design.height);
    return design;
}

bool isLoaded() {
    return InitScene::sharedInstance()->getStandup();
}
}

std::unique_ptr<Application> engine::createApplication(const LaunchOptions& options) {
    logDebug("createApplication");
    return std::make_unique<GameApp>(findLanguage(options.language));
}

ContextAttributes GameApp::getContextAttributes() const {
    return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8};
}

bool GameApp::onLaunch() {
    Vrkmanager::getInstance()->initJni();

    // A view that already exists is kept; without one the launch fails before anything is run.
    View* view = director().getView() ? director().getView() : director().createView(VIEW_NAME);
    if (!view)
        return false;
    director().setAnimationInterval(FRAME_INTERVAL);
    view->setDesignSizeShowingAll(chooseDesignSize(view->getFrameSize()));

    InitScene* root = InitScene::sharedInstance();
    // The language must be set before runScene, so that the scene has it when it starts.
    root->setLaunchLanguage(language_);
    director().runScene(root);
    return true;
}

void GameApp::onEnterBackground() {
    director().stopAnimation();
    if (!isLoaded())
        return;
    events().post(CUSTOM_EVENT_RENSHABTN_STOP);
    // This writes the game file and the staged key-value entries; the main file joins only if its
    // last write failed.
    gdm()->saveGameData();
    gam()->pauseBgm();
}

// These are the files that GameDM::save can hand over in one writeTogether, so the two must be
// kept in step.
std::vector<std::string> GameApp::getFilesWrittenTogether() const {
    return {GameDM::MAIN_FILE_NAME, GameDM::GAME_FILE_NAME, KeyValueStore::FILE_NAME};
}

std::vector<std::string> GameApp::getFilesReadAtStart() const {
    return {OldGameDM::MAIN_FILE_NAME, OldGameDM::GAME_FILE_NAME};
}

void GameApp::onEnterForeground() {
    director().startAnimation();
    if (isLoaded())
        gam()->resumeBgm();
}
