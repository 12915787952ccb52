#pragma once

#include "config/Types.h"
#include "engine/scene/Layer.h"
#include "framework/Creatable.h"

#include <optional>
#include <string>
#include <vector>

class AudioEngineYH;
class GameDM;
class QXRandom;
class TransScenes;

/// The scene at the bottom of the stack. It loads the game behind the loading picture, shows the title, and owns the
/// four services, which everybody else reaches by the free functions `gdm()`, `gam()`, `gts()` and `grd()`.
class InitScene final : public engine::Scene, public Creatable<InitScene> {
public:
    static InitScene* sharedInstance();

    bool init() override;
    void onEnterTransitionDidFinish() override;

    // Null until the game has been loaded.
    GameDM* gdm() const { return gdm_.get(); }
    AudioEngineYH* gam() const { return gam_.get(); }
    TransScenes* gts() const { return gts_.get(); }
    QXRandom* grd() const { return grd_.get(); }

    /// Whether the game has been loaded.
    bool getStandup() const { return standup_; }
    void setStandup() { standup_ = true; }
    /// The loader stores this as the player's choice.
    void setLaunchLanguage(std::optional<Language> language) { launchLanguage_ = language; }

private:
    void showLoading();
    void splashInit();
    void loading();
    void loadDB();
    void comvertDB();
    void initAudio();
    int InitLoadTexture();
    void loadTexture(int index) const;
    void initTransScenes();
    void initRandom();
    void delayTitle();
    void showTitle();

    engine::Handle<GameDM> gdm_;
    engine::Handle<TransScenes> gts_;
    engine::Handle<AudioEngineYH> gam_;
    engine::Handle<QXRandom> grd_;
    std::vector<std::string> atlases_;
    std::optional<Language> launchLanguage_;
    bool standup_ = false;
};
