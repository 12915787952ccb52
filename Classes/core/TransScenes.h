#pragma once

#include "config/Types.h"
#include "framework/Creatable.h"

/// Makes every change of screen, through a fade to black. Most changes save the game first.
class TransScenes final : public engine::Node, public Creatable<TransScenes> {
public:
    enum class TransType { Push, Replace, PopBack };

    /// Goes back from a replay to the main screen under it.
    void toMainSceneFromMemory();

    /// Drops the cached textures and writes both save files.
    void removeAllCacheData();

private:
    static constexpr float FADE_SECONDS = 0.5F;

    /// Builds a `Screen` by its `create()` and its `init(arguments...)`, and changes to it.
    template <class Screen, class... Arguments>
    static void changeTo(TransType type, float seconds, Arguments... arguments) {
        change(type, seconds, [&] {
            Screen* screen = Screen::create();
            screen->init(arguments...);
            return screen;
        });
    }
    /// Changes to the layer that `build` makes. Going back builds nothing.
    static void change(TransType type, float seconds, const std::function<engine::Node*()>& build);
};

/// The root scene's scene changer.
TransScenes* gts();
