/*
 * Stands a body by its foot on its base point and, when the switches select the floating pattern,
 * starts an endless bob there.
 */
#include "main/HeroineBody.h"

#include "config/Switches.h"

using namespace engine;

namespace {
constexpr int PATTERN_FLOAT = 1;
constexpr Vec2 FLOAT_DIP{0, -60};
constexpr float FLOAT_SECONDS = 1.4F;
}

HeroineBody::HeroineBody(const std::string& picture, HeroineStage stage, Vec2 basePoint)
    : Sprite(picture), stage_(stage), basePoint_(basePoint) {
    setAnchor(anchor::BOTTOM);
    setPosition(basePoint);
    startMoveAnime();
}

void HeroineBody::startMoveAnime() {
    if (!MAIN_CHARA_MOVE_ANIMATION || MAIN_CHARA_MOVE_ANIMATION_PATTERN != PATTERN_FLOAT)
        return;
    // Both moves are absolute, so the bob swings between the base point and 60 units below it, 2.8
    // seconds a round, without drifting.
    runAction(act::forever(act::sequence({
        act::moveTo(FLOAT_SECONDS, basePoint_ + FLOAT_DIP),
        act::moveTo(FLOAT_SECONDS, basePoint_),
    })));
}
