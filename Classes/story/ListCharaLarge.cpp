/*
 * Puts a stage's food on a dark layer, plays its sound at once and waits for a touch to end.
 * `init` adds the shade, the picture, the sound and the touch listener in turn. The end of a touch
 * leads through `onTouchEnded` to `closeLayer`, which tells the close listener and then takes the
 * view out of its parent.
 */
#include "story/ListCharaLarge.h"

#include "core/AudioEngineYH.h"
#include "core/ParamLoader.h"
#include "engine/Services.h"
#include "framework/QXFrameAnimation.h"
#include "framework/QXUI.h"
#include "framework/QXUtil.h"

using namespace engine;

namespace {

constexpr Color4B SHADE{0, 0, 0, 200};
constexpr int TAG_SHADE = 10;
constexpr int TAG_FOOD = 20;
constexpr int Z_SHADE = 1;
constexpr int Z_FOOD = 10;
constexpr float SECONDS_PER_PICTURE = 0.7F;

/// Numbered pictures of a stage's food.
struct PictureRun {
    int first;
    int count;
};
constexpr PictureRun NORMAL_FOOD{3, 1};
// Pictures 4 and 5: the run starts at `first` and holds `count` of them.
constexpr PictureRun SPECIAL_FOOD{4, 2};

}

void ListCharaLarge::init(CharaType chara, int stage, bool special) {
    addChild(QXUI::createColorLayerFull(SHADE), Z_SHADE, TAG_SHADE);
    initPicture(chara, stage, special);
    playSE(chara, stage, special);
    // `began` accepts a touch without looking at where it lands, so the food itself closes the
    // view as well as the shade.
    addInputListener({.began = [](const Touch&) { return true; }, .ended = [this](const Touch&) { onTouchEnded(); }});
}

void ListCharaLarge::initPicture(CharaType chara, int stage, bool special) {
    const PictureRun run = special ? SPECIAL_FOOD : NORMAL_FOOD;
    const QXFrameAnimation::Pictures pictures = QXFrameAnimation::numberedPictures(
        ParamLoader::getStageMain(chara, StageMain::Food, stage), run.count, run.first);
    Sprite* food = QXUI::createSprite(pictures.front(), fromCenter());
    addChild(food, Z_FOOD, TAG_FOOD);
    // The normal run holds a single picture, so only the special one has anything to alternate.
    if (special)
        food->runAction(QXFrameAnimation::createWithForever(pictures, SECONDS_PER_PICTURE));
}

void ListCharaLarge::playSE(CharaType chara, int stage, bool special) {
    const auto soundOf = [=](StageMain key) { return QXUtil::soundFile(ParamLoader::getStageMain(chara, key, stage)); };
    if (special)
        gam()->seEsaLarge(soundOf(StageMain::SpecialFoodSound));
    else
        gam()->seEsaSmall(soundOf(StageMain::NormalFoodSound));
}

void ListCharaLarge::onTouchEnded() {
    closeLayer();
}

void ListCharaLarge::closeLayer() {
    if (closeListener_)
        closeListener_(this);
    // Comes last, since removal can free this view and its listener with it.
    removeFromParent();
}
