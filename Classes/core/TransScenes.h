#pragma once

#include "config/Types.h"
#include "framework/Creatable.h"

/// Makes every change of screen, through a fade to black. Most changes save the game first.
class TransScenes final : public engine::Node, public Creatable<TransScenes> {
public:
    enum class TransType { Push, Replace, PopBack };

    // From the title, which stays underneath. Neither saves.
    void initMainScene();
    void toOpeningScene();

    // These save, and replace the running screen.
    void toMainScene(CharaType chara);
    void toMainSceneFromOut(CharaType chara, bool asOnStart, bool videoWatched);
    void toMainSceneFromOther(CharaType chara);
    void toMainSceneFromEnding(CharaType chara);
    void toSubScene();
    /// The stage takes the price from the items as its ten seconds begin, so that no save holds the price without what
    /// it bought.
    void toBonusScene(CharaType chara, int price);
    void toEndingScene(CharaType chara, int ending);

    // The gallery's replays, over the main screen, and the way back to it. Only an ending saves.
    void toOpeningSceneFromList();
    void toEndingSceneFromList(CharaType chara, int ending);
    void toMainSceneFromMemory();

    // These replace the running screen without saving.
    void toOpeningSceneFromDebug();
    void toDebugScene();
    void toWebScene(CharaType chara);

    /// Drops the cached textures and writes both save files.
    void removeAllCacheData();
};

/// The root scene's scene changer.
TransScenes* gts();
