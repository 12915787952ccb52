#pragma once

#include "engine/input/Listeners.h"

#include <optional>

namespace engine {

/// Follows a touch for a view that scrolls along one axis. Every such view judges a touch's direction alike, so of
/// two nested ones exactly one moves.
class AxisDrag {
public:
    enum class Axis { Horizontal, Vertical };

    AxisDrag(const Node& view, Axis axis) : view_(view), axis_(axis) {}

    /// Whether the view takes the touch: it must be showing, and under the finger.
    bool begin(const Touch& touch);
    /// How far the finger has moved since the last step, in the view's coordinates. Nothing while it rests near its
    /// start, and for good once it has set off along the other axis.
    std::optional<Vec2> step(const Touch& touch);
    /// The rest of the touch gives no steps.
    void end() { state_ = State::Idle; }
    bool isDragging() const { return state_ == State::Dragging; }

private:
    enum class State { Idle, Undecided, Dragging };

    State judge(Vec2 travel) const;

    const Node& view_;
    Axis axis_;
    State state_ = State::Idle;
    Vec2 lastLocation_;
};

}
