/*
 * Carries out each change of screen in two steps: a helper builds and fills the new screen, then
 * `change` wraps it in a scene and hands it to the director. The public methods choose the kind of
 * change and the screen's arguments. Where one also saves and drops textures, it does so before
 * the new screen is built, so that what this screen loads is not thrown out again.
 */
#include "core/TransScenes.h"

#include "config/Events.h"
#include "core/DebugLayer.h"
#include "core/GameDM.h"
#include "engine/Services.h"
#include "engine/graphics/TextureCache.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "main/MainLayer.h"
#include "outing/SubLayer.h"
#include "rewards/WebViewLayer.h"
#include "story/EndingLayer.h"
#include "story/OpeningLayer.h"

using namespace engine;

namespace {

using TransType = TransScenes::TransType;
using enum TransType;
using FromType = MainLayer::FromType;

constexpr float FADE_SECONDS = 0.5F;

/// Going back needs no screen.
void change(TransType type, Node* screen = nullptr) {
    // Returns to the scene below, which was kept as it was. The director is asked for it before
    // anything is popped.
    if (type == PopBack) {
        director().popAndReplace({director().getPreviousScene(), FADE_SECONDS});
        return;
    }
    auto* scene = make<Scene>();
    // A push or a replacement must bring a screen; only going back may leave it null.
    scene->addChild(screen);
    // A push keeps the running scene underneath for a later return, while a replacement gives it
    // up.
    if (type == Push)
        director().pushScene({scene, FADE_SECONDS});
    else
        director().replaceScene({scene, FADE_SECONDS});
}

// For screens whose `init` takes all they need. `create` comes first, then the `init` that matches
// the arguments, which are passed by value.
template <class Screen, class... Arguments>
Screen* build(Arguments... arguments) {
    Screen* screen = Screen::create();
    screen->init(arguments...);
    return screen;
}

void transMainScene(TransType type, CharaType chara, FromType from) {
    change(type, build<MainLayer>(chara, from));
}

// Gives the screen back so that a caller can add what only one kind of field needs, as the bonus
// stage does with its price.
SubLayer* transSubScene(TransType type, SubLayerType field, CharaType chara) {
    SubLayer* screen = SubLayer::create();
    screen->initStage(field);
    screen->setChara(chara);
    change(type, screen);
    return screen;
}

void transOpeningScene(TransType type, bool fromList) {
    change(type, build<OpeningLayer>(fromList));
}

void transEndingScene(TransType type, CharaType chara, int ending, bool fromList) {
    change(type, build<EndingLayer>(chara, ending, fromList));
}

void transWebScene(TransType type, CharaType chara) {
    change(type, build<WebViewLayer>(chara));
}

void transDebugScene(TransType type) {
    // Needs no arguments, so `create` alone is enough here.
    change(type, DebugLayer::create());
}

}

void TransScenes::initMainScene() {
    // The way in from the title always starts with heroine A.
    transMainScene(Push, CharaType::A, FromType::Start);
}

void TransScenes::toOpeningScene() {
    transOpeningScene(Push, false);
}

void TransScenes::toMainScene(CharaType chara) {
    removeAllCacheData();
    transMainScene(Replace, chara, FromType::Start);
}

void TransScenes::toMainSceneFromOut(CharaType chara, bool asOnStart, bool videoWatched) {
    removeAllCacheData();
    const FromType from = videoWatched ? FromType::OutingWithVideo : FromType::Outing;
    // `asOnStart` outweighs the video: when both are true, the main screen is told OutingAsOnStart
    // and nothing of the video.
    transMainScene(Replace, chara, asOnStart ? FromType::OutingAsOnStart : from);
}

void TransScenes::toMainSceneFromOther(CharaType chara) {
    removeAllCacheData();
    transMainScene(Replace, chara, FromType::Other);
}

void TransScenes::toMainSceneFromEnding(CharaType chara) {
    removeAllCacheData();
    transMainScene(Replace, chara, FromType::Ending);
}

void TransScenes::toSubScene() {
    removeAllCacheData();
    // An outing is always set up with heroine A, whereas the bonus stage takes the caller's.
    transSubScene(Replace, SubLayerType::Outing, CharaType::A);
}

void TransScenes::toBonusScene(CharaType chara, int price) {
    removeAllCacheData();
    // The price is set once the scene has been handed to the director.
    transSubScene(Replace, SubLayerType::BonusStage, chara)->setPrice(price);
}

void TransScenes::toEndingScene(CharaType chara, int ending) {
    removeAllCacheData();
    transEndingScene(Replace, chara, ending, false);
}

void TransScenes::toOpeningSceneFromList() {
    // The last argument tells the opening that it is a replay. The push keeps the main screen for
    // `toMainSceneFromMemory`.
    transOpeningScene(Push, true);
}

void TransScenes::toEndingSceneFromList(CharaType chara, int ending) {
    removeAllCacheData();
    // Pushed, unlike the ending in the course of play, which replaces the running screen.
    transEndingScene(Push, chara, ending, true);
}

void TransScenes::toMainSceneFromMemory() {
    change(PopBack);
    // The main screen is brought back, not built anew, so it is told by an event to play its music
    // again.
    events().post(CUSTOM_EVENT_MAIN_BGM_PLAY);
}

void TransScenes::toOpeningSceneFromDebug() {
    // Starts the opening as in play, not as a replay, but leaves no screen below to go back to.
    transOpeningScene(Replace, false);
}

void TransScenes::toDebugScene() {
    transDebugScene(Replace);
}

void TransScenes::toWebScene(CharaType chara) {
    transWebScene(Replace, chara);
}

// Clears the whole texture cache, not just the pictures of the screen that is left.
void TransScenes::removeAllCacheData() {
    textures().clear();
    gdm()->saveDataAll();
}
