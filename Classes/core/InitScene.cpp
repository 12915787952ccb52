/*
 * Starts the game in steps: the root scene puts up the loading picture, waits a moment after its
 * entry transition, loads everything in one blocking call and then schedules the title. The save
 * data comes first in that call, because the later steps are skipped when it cannot be read. The
 * free functions fetch the services from the one scene kept per run, so each gives null until the
 * step that creates its service has run.
 */
#include "core/InitScene.h"

#include "core/AudioEngineYH.h"
#include "core/GameDM.h"
#include "core/Loading.h"
#include "core/OldGameDM.h"
#include "core/TitleLayer.h"
#include "core/TransScenes.h"
#include "engine/Services.h"
#include "engine/base/Log.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/io/Files.h"
#include "framework/QXRandom.h"
#include "framework/QXTexp.h"

using namespace engine;

namespace {
constexpr int TAG_TITLE = 10;
constexpr int TAG_LOADING = 20;
constexpr int Z_LOADING = 1;
constexpr int Z_TITLE = 10;

/// Lets the loading picture reach the screen before the loader blocks.
constexpr float LOADING_DELAY = 0.1F;
constexpr float TITLE_DELAY = 3;

/// Keeps the root scene beyond the scenes above it, whose destructors may still use its services.
struct Root {
    Handle<InitScene> scene = InitScene::create();
};

// The divisor counts one step more than the atlases, so the log stays below 100: with 19 atlases
// the last call gives 1900 / 20 = 95.
void logProgress(int atlasesLoaded, int atlasCount) {
    logDebug("Load[%d]", atlasesLoaded * 100 / (atlasCount + 1));
}
}

GameDM* gdm() {
    return InitScene::sharedInstance()->gdm();
}

AudioEngineYH* gam() {
    return InitScene::sharedInstance()->gam();
}

TransScenes* gts() {
    return InitScene::sharedInstance()->gts();
}

QXRandom* grd() {
    return InitScene::sharedInstance()->grd();
}

InitScene* InitScene::sharedInstance() {
    return perRun<Root>().scene.get();
}

bool InitScene::init() {
    showLoading();
    return true;
}

void InitScene::showLoading() {
    addChild(Loading::create(), Z_LOADING, TAG_LOADING);
}

void InitScene::onEnterTransitionDidFinish() {
    Scene::onEnterTransitionDidFinish();
    // The scene can be entered again later; the flag keeps that from loading everything a second
    // time.
    if (!standup_)
        scheduleOnce(&InitScene::splashInit, LOADING_DELAY);
}

void InitScene::splashInit() {
    loading();
    setStandup();
    delayTitle();
}

void InitScene::loading() {
    loadDB();
    // The save data could not be read: the run ends, and nothing is written.
    if (files().hasStopped())
        return;
    initAudio();
    QXTexp::unk();
    const int atlasCount = InitLoadTexture();
    logProgress(0, atlasCount);
    for (int index = 0; index < atlasCount; ++index) {
        loadTexture(index);
        logProgress(index + 1, atlasCount);
    }
    initTransScenes();
    initRandom();
}

void InitScene::loadDB() {
    logDebug("LoadDB");
    gdm_ = GameDM::create();
    if (launchLanguage_)
        gdm_->setLanguage(*launchLanguage_);
    comvertDB();
    // The start has read what it needs of the save files, each once, before it changed any.
    files().endStart();
}

void InitScene::comvertDB() {
    // Its init does the whole conversion through gdm(), so gdm_ must be set by now. The object
    // itself is not needed afterwards.
    OldGameDM::create();
    // Needed also without a conversion, since OldGameDM saves the current files only after a copy.
    gdm_->saveDataAll();
}

void InitScene::initAudio() {
    gam_ = AudioEngineYH::create();
    gam_->loadVolume();
}

int InitScene::InitLoadTexture() {
    atlases_ = {"tex_chara_esa.plist", "tex_ui_main.plist", "tex_ui_bonus.plist", "tex_ui_other.plist",
                "tex_ui_info.plist"};
    // The stage is padded to two digits: stage 7 gives tex_chara_main0107.plist.
    for (int stage = 1; stage <= STAGE_ALL_A; ++stage)
        atlases_.push_back(format("tex_chara_main01%02d.plist", stage));
    return static_cast<int>(atlases_.size());
}

void InitScene::loadTexture(int index) const {
    logDebug("LoadTexture:[%d]:%s", index, atlases_[index].c_str());
    spriteFrames().addAtlas(atlases_[index]);
}

void InitScene::initTransScenes() {
    gts_ = TransScenes::create();
}

void InitScene::initRandom() {
    grd_ = QXRandom::create();
}

void InitScene::delayTitle() {
    scheduleOnce(&InitScene::showTitle, TITLE_DELAY);
}

void InitScene::showTitle() {
    TitleLayer* title = TitleLayer::create();
    title->init(TitleLayer::Type::Normal);
    // The loading picture is not removed here; the title's higher z, 10 against 1, puts it on top.
    addChild(title, Z_TITLE, TAG_TITLE);
}
