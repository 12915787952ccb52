/*
 * Judges a touch once, when it has travelled far enough, and from then on turns its moves into
 * steps. A touch found to run along the other axis stays idle until the next `begin`.
 */
#include "engine/widgets/AxisDrag.h"

#include "engine/scene/Node.h"

namespace engine {

namespace {

/// How far a finger may wander, in points, and still be tapping.
constexpr float SLOP = 8;

}

bool AxisDrag::begin(const Touch& touch) {
    const bool taken = view_.isShowing() && view_.containsScenePoint(touch.location);
    state_ = taken ? State::Undecided : State::Idle;
    lastLocation_ = touch.location;
    return taken;
}

std::optional<Vec2> AxisDrag::step(const Touch& touch) {
    if (state_ == State::Undecided)
        state_ = judge(touch.location - touch.start);
    if (!isDragging())
        return std::nullopt;
    // `lastLocation_` stood still while the touch was undecided, so the first step covers the
    // whole way since `begin`.
    return view_.fromScene(touch.location) - view_.fromScene(std::exchange(lastLocation_, touch.location));
}

AxisDrag::State AxisDrag::judge(Vec2 travel) const {
    if (travel.length() < SLOP)
        return State::Undecided;
    // A tie counts as vertical.
    const Axis axis = std::abs(travel.x) > std::abs(travel.y) ? Axis::Horizontal : Axis::Vertical;
    return axis == axis_ ? State::Dragging : State::Idle;
}

}
