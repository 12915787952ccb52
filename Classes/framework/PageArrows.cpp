/*
 * Makes two arrow buttons that swing without end and report a step to one shared callback, then
 * shows or hides them by page. `addTo` has to run first, as the other methods use the button
 * pointers unchecked.
 */
#include "framework/PageArrows.h"

#include "framework/QXUI.h"
#include "main/ParticleController.h"

using namespace engine;

namespace {
constexpr float SWING = 5;
constexpr float SWING_SECONDS = 0.4F;

/// The arrow swings the way it points first.
Button* animated(Button* arrow, int step, const std::function<void(int)>& turn) {
    // Read once, so both ends of the swing stay fixed around it: with step -1 the arrow goes 5 to
    // the left, then 5 to the right of it.
    const Vec2 place = arrow->getPosition();
    const Vec2 swing{SWING * static_cast<float>(step), 0};
    arrow->runAction(act::forever(
        act::sequence({act::moveTo(SWING_SECONDS, place + swing), act::moveTo(SWING_SECONDS, place - swing)})));
    onTapWithSparks(arrow, [turn, step] { turn(step); });
    return arrow;
}
}

void PageArrows::addTo(Node* parent, const Placement& placement, const std::function<void(int step)>& turn) {
    left_ = animated(QXUI::createButtonPopLeft(placement.left), -1, turn);
    right_ = animated(QXUI::createButtonPopRight(placement.right), 1, turn);
    parent->addChild(left_, placement.z, placement.leftTag);
    parent->addChild(right_, placement.z, placement.rightTag);
}

void PageArrows::showFor(int page, int pageCount) {
    // Of three pages, page 0 shows only the right arrow, page 1 both and page 2 only the left. A
    // single page shows neither.
    left_->setVisible(page > 0);
    right_->setVisible(page < pageCount - 1);
}

void PageArrows::hide() {
    left_->setVisible(false);
    right_->setVisible(false);
}
