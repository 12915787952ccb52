#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Motion;
struct SpriteFrame;

/// The description of a change over time. It is a value that never changes: keep it and run it as often as you
/// like, on any node.
class Action {
public:
    /// An action that does nothing.
    Action() = default;
    explicit Action(std::function<std::unique_ptr<Motion>()> recipe);

    /// The state of one run.
    std::unique_ptr<Motion> instantiate() const;
    /// Copies of one action are equal.
    bool operator==(const Action&) const = default;

private:
    std::shared_ptr<const std::function<std::unique_ptr<Motion>()>> recipe_;
};

/// Maps the fraction of an action's time to the fraction of its way.
using Easing = std::function<float(float)>;

namespace ease {
/// The time raised to the power `rate`, and to the power 1 / `rate`.
Easing in(float rate);
Easing out(float rate);
Easing bounceOut();
}

/// Each action starts from wherever the node is when its turn comes.
namespace act {

Action delay(float seconds);
Action call(std::function<void()> callback);
Action show();
Action hide();
Action place(Vec2 position);

Action moveTo(float seconds, Vec2 position, Easing easing = {});
Action jumpTo(float seconds, Vec2 position, float height, int jumps);
Action scaleTo(float seconds, float scale, Easing easing = {});
Action stretchTo(float seconds, float scaleX, float scaleY);
Action rotateTo(float seconds, float degrees);
Action fadeIn(float seconds);
Action fadeOut(float seconds);
/// Ends with the node as visible as it began.
Action blink(float seconds, int blinks, Easing easing = {});
/// Shows each frame in turn on a sprite.
Action flipbook(const std::vector<Handle<SpriteFrame>>& frames, float secondsPerFrame);

Action sequence(std::vector<Action> actions);
/// Lasts as long as the longest.
Action together(std::vector<Action> actions);
Action repeat(unsigned times, Action action);
Action forever(Action action);

}

}
