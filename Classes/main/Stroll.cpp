/*
 * Draws random walks and waits and gives them back as actions, which the caller has to run. The
 * duration of a walk is drawn apart from its distance, so her speed differs from one walk to the
 * next.
 */
#include "main/Stroll.h"

#include "config/Layout.h"
#include "engine/Services.h"
#include "engine/scene/Sprite.h"
#include "framework/QXRandom.h"

#include <cmath>

using namespace engine;

namespace {

constexpr int MIN_WALK_SECONDS = 3;
constexpr int MAX_WALK_SECONDS = 9;

float drawWholePoint(float min, float max) {
    return std::trunc(grd()->randomFloatAtOnce(min, max));
}

float drawWholeSeconds(int min, int max) {
    return static_cast<float>(grd()->randomIntAtOnce(min, max));
}

}

Action Stroll::setOff(Sprite& body, Vec2 basePoint) {
    const float middle = fromCenter().x;
    const float y = drawWholePoint(basePoint.y - LIMIT_CHARA_MOVE_BUTTOM_GAP, basePoint.y + LIMIT_CHARA_MOVE_TOP_GAP);
    const float x = drawWholePoint(middle - LIMIT_CHARA_MOVE_W_GAP, middle + LIMIT_CHARA_MOVE_W_GAP);
    // The pictures face left.
    body.setFlippedX(x >= body.getPosition().x);
    return act::moveTo(drawWholeSeconds(MIN_WALK_SECONDS, MAX_WALK_SECONDS), {x, y});
}

Action Stroll::randomPause(int min, int max) {
    return act::delay(drawWholeSeconds(min, max));
}
