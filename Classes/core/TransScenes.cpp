#include "core/TransScenes.h"

#include "config/Events.h"
#include "core/GameDM.h"
#include "engine/Services.h"
#include "engine/graphics/TextureCache.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"

using namespace engine;

void TransScenes::toMainSceneFromMemory() {
    change(TransType::PopBack, FADE_SECONDS, {});
    events().post(CUSTOM_EVENT_MAIN_BGM_PLAY);
}

void TransScenes::removeAllCacheData() {
    textures().clear();
    gdm()->saveGameData();
    gdm()->saveMainData();
}

void TransScenes::change(TransType type, float seconds, const std::function<Node*()>& build) {
    if (type == TransType::PopBack) {
        director().popAndReplace({director().getPreviousScene(), seconds});
        return;
    }
    auto* scene = make<Scene>();
    scene->addChild(build());
    if (type == TransType::Push)
        director().pushScene({scene, seconds});
    else
        director().replaceScene({scene, seconds});
}
