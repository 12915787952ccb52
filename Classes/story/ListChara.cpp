#include "story/ListChara.h"

#include "config/Layout.h"
#include "core/ParamLoader.h"
#include "engine/scene/Sprite.h"

#include <algorithm>

using namespace engine;

namespace {

/// The stage table names the walker alone: her frames add this and their number, as on the main screen.
constexpr const char* FRAME_SEPARATOR = "_";

}

void ListChara::setChara(int stage, CharaType chara, Vec2 position, bool food) {
    const bool walks = ParamLoader::getStageMainNumber(chara, StageMain::Walks, stage) != 0;
    if (walks && !food)
        showLoop(ParamLoader::getStageMain(chara, StageMain::Walker, stage) + FRAME_SEPARATOR, position);
    else
        showStill(ParamLoader::getStageMain(chara, StageMain::Food, stage) + "3.png", position);
    setCharaScale(SCALE_CHARA_LIST_POUP);
}

void ListChara::setCharaOpacity(float opacity) {
    sprite()->setOpacity(static_cast<std::uint8_t>(std::clamp<float>(opacity, 0, OPAQUE)));
}

void ListChara::startCharaFadeIn(float seconds) {
    sprite()->runAction(act::fadeIn(seconds));
}
