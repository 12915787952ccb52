#pragma once

// How a walking heroine gets about the main screen.

#include "engine/time/Action.h"

namespace engine {
class Sprite;
}

namespace Stroll {

/// How long each picture of the walk shows.
constexpr float SECONDS_PER_STEP = 0.3F;

/// Draws a goal in the band around the base point, turns the body towards it, and gives the move that leads there.
engine::Action setOff(engine::Sprite& body, engine::Vec2 basePoint);
/// A wait of `min` to `max` whole seconds.
engine::Action randomPause(int min, int max);

}
