/*
 * Builds actions and the motions that carry them out. An Action holds a shared recipe, and
 * instantiate calls it for a fresh Motion, so runs of one action share no progress. Tween acts on
 * the node, while Sequence, Together and Repeat drive other motions through the same rewind and
 * advance. A motion that still runs returns nothing; one that has ended returns the seconds it did
 * not need, and these flow into the next step, so a chain loses no time between frames.
 */
#include "engine/time/Action.h"

#include "engine/scene/Sprite.h"
#include "engine/time/Job.h"
#include "engine/time/Motion.h"

#include <cmath>

namespace engine {

namespace {

using Motions = std::vector<std::unique_ptr<Motion>>;

/// Reads something of the node when its turn comes, then applies it with a fraction that runs to exactly 1.
template <class Read, class Apply>
class Tween final : public Motion {
public:
    Tween(float seconds, Read read, Apply apply) : duration_(seconds), read_(read), apply_(std::move(apply)) {}

    void rewind() override {
        elapsed_ = 0;
        // The next advance reads the node again, so a repeated tween starts from where the last
        // pass left it.
        start_.reset();
    }

    std::optional<double> advance(const Job& job, double seconds) override {
        if (!start_)
            start_ = std::invoke(read_, job.getNode());
        elapsed_ += seconds;
        // A duration of 0 has ended at once, so the division below is never by zero. With a
        // duration of 0.5, 0.48 elapsed and a frame of 0.05, the tween ends and hands on 0.03.
        const bool ended = elapsed_ + TIME_TOLERANCE >= duration_;
        apply_(job.getNode(), *start_, ended ? 1.0F : static_cast<float>(elapsed_ / duration_));
        // The tolerance may end the tween slightly early, which would make the difference
        // negative.
        return ended ? std::optional(std::max(0.0, elapsed_ - duration_)) : std::nullopt;
    }

private:
    double duration_;
    double elapsed_ = 0;
    Read read_;
    Apply apply_;
    std::optional<std::invoke_result_t<Read, Node&>> start_;
};

class Sequence final : public Motion {
public:
    explicit Sequence(Motions steps) : steps_(std::move(steps)) {}

    void rewind() override {
        for (const auto& step : steps_)
            step->rewind();
        current_ = 0;
    }

    std::optional<double> advance(const Job& job, double seconds) override {
        std::optional<double> left = seconds;
        // The test is whether left holds a value, not whether it is above 0, so instant steps run
        // in the same frame even when no time remains. With steps of 0.3 and 0.5 seconds, a frame
        // of 0.4 ends the first and gives the second 0.1. A step may stop the job, and a stopped
        // job has no node for the next one.
        while (left && current_ < steps_.size() && !job.isStopped()) {
            left = steps_[current_]->advance(job, *left);
            current_ += left ? 1 : 0;
        }
        return left;
    }

private:
    Motions steps_;
    std::size_t current_ = 0;
};

class Together final : public Motion {
public:
    explicit Together(Motions parts) : parts_(std::move(parts)), ended_(parts_.size()) {}

    void rewind() override {
        for (const auto& part : parts_)
            part->rewind();
        ended_.assign(parts_.size(), false);
    }

    // Each part gets the whole frame, and the smallest remainder is that of the part that ended
    // last. Parts of 0.2 and 0.5 seconds in a frame of 0.6 leave 0.4 and 0.1, so the group hands
    // on 0.1.
    std::optional<double> advance(const Job& job, double seconds) override {
        double leastLeft = seconds;
        bool allEnded = true;
        for (std::size_t index = 0; index < parts_.size() && !job.isStopped(); ++index) {
            // A part that ended in an earlier frame must not act again until the rewind.
            if (ended_[index])
                continue;
            const std::optional<double> left = parts_[index]->advance(job, seconds);
            ended_[index] = left.has_value();
            allEnded = allEnded && left;
            leastLeft = std::min(leastLeft, left.value_or(0));
        }
        return allEnded ? std::optional(leastLeft) : std::nullopt;
    }

private:
    Motions parts_;
    std::vector<bool> ended_;
};

class Repeat final : public Motion {
public:
    /// Without a count it never ends.
    Repeat(std::unique_ptr<Motion> body, std::optional<unsigned> times) : body_(std::move(body)), times_(times) {}

    void rewind() override {
        body_->rewind();
        done_ = 0;
    }

    std::optional<double> advance(const Job& job, double seconds) override {
        // An empty times_ is unequal to any number, so the loop has no last pass; a count of 0
        // hands back the whole frame. A body of 0.25 seconds in a frame of 0.6 runs twice, leaving
        // 0.35 and then 0.1, and its third pass begins with that 0.1.
        while (done_ != times_ && !job.isStopped()) {
            const std::optional<double> left = body_->advance(job, seconds);
            if (!left)
                return std::nullopt;
            body_->rewind();
            ++done_;
            // An endless body that takes no time runs once a frame.
            if (!times_ && *left >= seconds)
                return std::nullopt;
            seconds = *left;
        }
        return seconds;
    }

private:
    std::unique_ptr<Motion> body_;
    std::optional<unsigned> times_;
    unsigned done_ = 0;
};

template <class Read, class Apply>
Action tween(float seconds, Read read, Apply apply) {
    return Action([=] { return std::make_unique<Tween<Read, Apply>>(seconds, read, apply); });
}

/// For a change that does not depend on where the node was.
template <class Apply>
Action overTime(float seconds, Apply apply) {
    // A tween has to read something, so it reads the tag, and the lambda ignores it.
    return tween(seconds, &Node::getTag, [apply](Node& node, int, float fraction) { apply(node, fraction); });
}

template <class Change>
Action atOnce(Change change) {
    // With no duration the tween ends on its first advance, so the change happens once per run and
    // the frame's seconds are handed on in full.
    return overTime(0, [change](Node& node, float) { change(node); });
}

template <class Group>
Action group(std::vector<Action> actions) {
    return Action([actions = std::move(actions)] {
        Motions motions;
        // Each run makes its own motions from the actions, as motions keep progress that two runs
        // must not share.
        for (const Action& action : actions)
            motions.push_back(action.instantiate());
        return std::make_unique<Group>(std::move(motions));
    });
}

float eased(const Easing& easing, float fraction) {
    // No easing means an even pace. The curve is skipped at 1, so the node lands exactly on its
    // target even if the curve ends a little beside it.
    return easing && fraction < 1 ? easing(fraction) : fraction;
}

Vec2 between(Vec2 from, Vec2 to, float fraction) {
    return {std::lerp(from.x, to.x, fraction), std::lerp(from.y, to.y, fraction)};
}

/// How far through the present one of `count` equal cycles `fraction` is.
float cyclePhase(float fraction, int count) {
    // With 4 cycles, 0.375 becomes 1.5 and gives 0.5. A fraction of 1 gives 0, not 1.
    return std::fmod(fraction * static_cast<float>(count), 1.0F);
}

Action resizeTo(float seconds, Vec2 scale, Easing easing) {
    return tween(seconds, &Node::getScale, [scale, easing = std::move(easing)](Node& node, Vec2 from, float fraction) {
        const Vec2 now = between(from, scale, eased(easing, fraction));
        node.setScale(now.x, now.y);
    });
}

Action fadeTo(float seconds, std::uint8_t opacity) {
    return tween(seconds, &Node::getOpacity, [opacity](Node& node, float from, float fraction) {
        // Rounded, not cut: halfway from 255 to 0 is 127.5, which gives 128.
        node.setOpacity(static_cast<std::uint8_t>(std::lround(std::lerp(from, opacity, fraction))));
    });
}

}

// Copies point to one recipe, and equality compares that pointer, so two actions built alike are
// still unequal.
Action::Action(std::function<std::unique_ptr<Motion>()> recipe)
    : recipe_(std::make_shared<const std::function<std::unique_ptr<Motion>()>>(std::move(recipe))) {}

std::unique_ptr<Motion> Action::instantiate() const {
    // A default action has no recipe; its empty sequence ends at once and uses no time.
    return recipe_ ? (*recipe_)() : std::make_unique<Sequence>(Motions{});
}

Easing ease::in(float rate) {
    return [rate](float time) { return std::pow(time, rate); };
}

Easing ease::out(float rate) {
    return in(1 / rate);
}

Easing ease::bounceOut() {
    // A fall that takes one unit of time, and three rebounds, each half as long as the one before.
    return [](float time) {
        constexpr float WHOLE_TIME = 1 + 1 + 0.5F + 0.25F;
        float sinceApex = time * WHOLE_TIME;
        float halfArc = 1;
        for (int rebound = 0; rebound < 3 && sinceApex > halfArc; ++rebound) {
            // The next top comes after half of this arc and half of the next, which is half as
            // long. Until then sinceApex is negative and the height rises.
            sinceApex -= halfArc + halfArc / 2;
            halfArc /= 2;
        }
        // The bracket is the height above the ground: 0 at the ends of an arc, halfArc squared at
        // its top. At time 0.5, sinceApex is 1.375, then -0.125 with a halfArc of 0.5; the height
        // is 0.234375 and the result 0.765625.
        return 1 - (halfArc * halfArc - sinceApex * sinceApex);
    };
}

Action act::delay(float seconds) {
    return overTime(seconds, [](Node&, float) {});
}

Action act::call(std::function<void()> callback) {
    return atOnce([callback = std::move(callback)](Node&) { callback(); });
}

Action act::show() {
    return atOnce([](Node& node) { node.setVisible(true); });
}

Action act::hide() {
    return atOnce([](Node& node) { node.setVisible(false); });
}

Action act::place(Vec2 position) {
    return moveTo(0, position);
}

Action act::moveTo(float seconds, Vec2 position, Easing easing) {
    return tween(seconds, &Node::getPosition,
                 [position, easing = std::move(easing)](Node& node, Vec2 from, float fraction) {
                     node.setPosition(between(from, position, eased(easing, fraction)));
                 });
}

Action act::jumpTo(float seconds, Vec2 position, float height, int jumps) {
    return tween(seconds, &Node::getPosition, [=](Node& node, Vec2 from, float fraction) {
        const float phase = cyclePhase(fraction, jumps);
        // The added parabola is 0 at both ends of a jump and equals height in its middle: with 2
        // jumps, a fraction of 0.25 gives phase 0.5 and 4 * 0.5 * 0.5 = 1. At the end the phase is
        // 0, so the node lands on position itself.
        node.setPosition(between(from, position, fraction) + Vec2{0, 4 * height * phase * (1 - phase)});
    });
}

Action act::scaleTo(float seconds, float scale, Easing easing) {
    return resizeTo(seconds, {scale, scale}, std::move(easing));
}

Action act::stretchTo(float seconds, float scaleX, float scaleY) {
    return resizeTo(seconds, {scaleX, scaleY}, {});
}

Action act::rotateTo(float seconds, float degrees) {
    return tween(seconds, &Node::getRotation, [degrees](Node& node, float from, float fraction) {
        node.setRotation(std::lerp(from, degrees, fraction));
    });
}

Action act::fadeIn(float seconds) {
    return fadeTo(seconds, OPAQUE);
}

Action act::fadeOut(float seconds) {
    return fadeTo(seconds, 0);
}

Action act::blink(float seconds, int blinks, Easing easing) {
    return tween(seconds, &Node::isVisible,
                 [blinks, easing = std::move(easing)](Node& node, bool wasVisible, float fraction) {
                     // Each blink hides the node for its first half and shows it for the second.
                     // The end needs its own case, as the phase there is 0 and would leave the
                     // node hidden.
                     node.setVisible(fraction < 1 ? cyclePhase(eased(easing, fraction), blinks) > 0.5F : wasVisible);
                 });
}

// The last frame is held for its time too, so a repeated flipbook keeps an even beat. On a node
// that is not a sprite the time passes without a change.
Action act::flipbook(const std::vector<Handle<SpriteFrame>>& frames, float secondsPerFrame) {
    std::vector<Action> steps;
    for (const Handle<SpriteFrame>& frame : frames) {
        steps.push_back(atOnce([frame](Node& node) {
            if (auto* sprite = dynamic_cast<Sprite*>(&node))
                sprite->setFrame(frame);
        }));
        steps.push_back(delay(secondsPerFrame));
    }
    return sequence(std::move(steps));
}

Action act::sequence(std::vector<Action> actions) {
    return group<Sequence>(std::move(actions));
}

Action act::together(std::vector<Action> actions) {
    return group<Together>(std::move(actions));
}

Action act::repeat(unsigned times, Action action) {
    return Action(
        [times, action = std::move(action)] { return std::make_unique<Repeat>(action.instantiate(), times); });
}

// Steps that follow it in a sequence never get their turn, and a group that holds it does not end
// by itself.
Action act::forever(Action action) {
    return Action(
        [action = std::move(action)] { return std::make_unique<Repeat>(action.instantiate(), std::nullopt); });
}

}
