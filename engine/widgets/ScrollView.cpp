/*
 * Slides a container up and down behind a clipped window, first with the finger and then by
 * inertia. The first real drag step schedules `advance`, which measures the velocity while the
 * drag lasts and coasts afterwards, until the view is slow enough to stop. Drags, coasting and
 * changes of size all go through `scrollTo`, which keeps the offset in range and places the
 * container and the bar.
 */
#include "engine/widgets/ScrollView.h"

#include "engine/scene/Layer.h"

namespace engine {

namespace {

constexpr Color4B BAR_COLOR = withOpacity(BLACK, 80);
constexpr float BAR_WIDTH = 6;
constexpr float BAR_MARGIN = 3;
constexpr float MIN_BAR_LENGTH = 30;

/// The velocity at a release is that of about this last stretch of the drag.
constexpr float VELOCITY_MEMORY_SECONDS = 0.05F;
/// Per second.
constexpr float FRICTION = 3.5F;
/// In points per second.
constexpr float MIN_COASTING_SPEED = 20;

}

ScrollView::ScrollView() : container_(make<Node>()), bar_(make<ColorLayer>(BAR_COLOR, Size{})) {
    setClipsChildren(true);
    addChild(container_);
    addChild(bar_);
    // The end of a touch leaves the velocity for `advance` to coast on, while a cancelled touch
    // clears it.
    addInputListener({.began = [this](const Touch& touch) { return beginTouch(touch); },
                      .moved = [this](const Touch& touch) { followTouch(touch); },
                      .ended = [this](const Touch&) { drag_.end(); },
                      .cancelled = [this](const Touch&) { halt(); },
                      .swallows = false});
}

void ScrollView::setContentSize(Size size) {
    Node::setContentSize(size);
    // A new height changes the range, so the offset is clamped again.
    scrollTo(offset_);
}

void ScrollView::setContainerSize(Size size) {
    container_->setContentSize(size);
    // Otherwise the speed gained on the old content would carry the new one along.
    halt();
    scrollTo(0);
}

void ScrollView::setScrollBarEnabled(bool enabled) {
    bar_->setVisible(enabled);
}

bool ScrollView::isScrollBarEnabled() const {
    return bar_->isVisible();
}

bool ScrollView::beginTouch(const Touch& touch) {
    if (!drag_.begin(touch))
        return false;
    // A finger put down stops a coasting view.
    velocity_ = 0;
    return true;
}

void ScrollView::followTouch(const Touch& touch) {
    const bool wasDragging = drag_.isDragging();
    const std::optional<Vec2> step = drag_.step(touch);
    if (!step)
        return;
    if (!wasDragging) {
        draggedThisFrame_ = 0;
        schedule(&ScrollView::advance, 0);
    }
    draggedThisFrame_ += step->y;
    scrollTo(offset_ + step->y);
}

void ScrollView::advance(float seconds) {
    if (drag_.isDragging())
        measureVelocity(seconds);
    else
        coast(seconds);
}

void ScrollView::measureVelocity(float seconds) {
    // Avoids a division by zero, and leaves the travel to be counted in the next frame.
    if (seconds <= 0)
        return;
    const float latest = std::exchange(draggedThisFrame_, 0.0F) / seconds;
    // The older the velocity, the less it weighs: after 0.05 seconds it keeps about 37 percent,
    // and the latest speed makes up the rest. A finger that rests before it lifts thus lets the
    // speed die away.
    velocity_ = std::lerp(latest, velocity_, std::exp(-seconds / VELOCITY_MEMORY_SECONDS));
}

void ScrollView::coast(float seconds) {
    if (std::abs(velocity_) < MIN_COASTING_SPEED)
        return unschedule(&ScrollView::advance);
    scrollTo(offset_ + velocity_ * seconds);
    // Exponential decay slows the view alike at any frame rate: 1000 falls to about 705 in 0.1
    // seconds.
    velocity_ *= std::exp(-FRICTION * seconds);
}

void ScrollView::halt() {
    drag_.end();
    velocity_ = 0;
}

float ScrollView::getMaxOffset() const {
    // Content shorter than the view cannot scroll.
    return std::max(0.0F, container_->getContentSize().height - getContentSize().height);
}

void ScrollView::scrollTo(float offset) {
    offset_ = std::clamp(offset, 0.0F, getMaxOffset());
    // Positions count from the bottom. With a view of 400 and content of 1000, offset 0 puts the
    // container at -600, so the tops meet, and offset 600 puts it at 0, so the bottoms meet.
    container_->setPosition({0, getContentSize().height - container_->getContentSize().height + offset_});
    placeBar();
}

void ScrollView::placeBar() {
    const auto [width, height] = getContentSize();
    const float range = getMaxOffset();
    // The bar's share of the height is the view's share of the content: 400 of 1000 gives a length
    // of 160. At the top it sits at 240, at the end at 0. Without a range it fills the height, and
    // nothing is divided by zero.
    const float length = range > 0 ? std::max(MIN_BAR_LENGTH, height * height / (height + range)) : height;
    const float shareBelow = range > 0 ? 1 - offset_ / range : 0;
    bar_->setContentSize({BAR_WIDTH, length});
    bar_->setPosition({width - BAR_MARGIN - BAR_WIDTH, (height - length) * shareBelow});
}

}
