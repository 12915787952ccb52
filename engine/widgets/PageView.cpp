/*
 * Slides a row of pages sideways, by drag or by glide. Drag steps go through `scrollPages`; at the
 * end of a drag `finishTouch` chooses the page and `scrollToPage` starts a glide, which tells the
 * listener when it arrives. `setOffset` keeps the offset, the row's position and the pages'
 * visibility in step.
 */
#include "engine/widgets/PageView.h"

namespace engine {

namespace {

constexpr float GLIDE_SECONDS = 0.3F;
constexpr float GLIDE_EASING_POWER = 3;

}

PageView::PageView() : row_(make<Node>()) {
    setClipsChildren(true);
    addChild(row_);
    addInputListener({.began = [this](const Touch& touch) { return drag_.begin(touch); },
                      .moved = [this](const Touch& touch) { followTouch(touch); },
                      .ended = [this](const Touch&) { finishTouch(); },
                      .cancelled = [this](const Touch&) { scrollToPage(currentPage_); }});
}

Node* PageView::addPage() {
    auto* page = make<Node>();
    page->setContentSize(getContentSize());
    // The count is taken before the page is added, so the third page starts at two widths.
    page->setPosition({getOffsetOfPage(getPageCount()), 0});
    row_->addChild(page);
    // Nothing moves, but the new page gets its visibility.
    setOffset(offset_);
    return page;
}

Node* PageView::getPage(int index) const {
    return index >= 0 && index < getPageCount() ? row_->getChildren()[index].get() : nullptr;
}

int PageView::getPageCount() const {
    return static_cast<int>(row_->getChildren().size());
}

void PageView::scrollToPage(int index) {
    // A finger still down gives no more steps that would pull against the glide.
    drag_.end();
    // Without pages the upper bound is -1, and the outer `max` still gives 0. `std::clamp` does
    // not allow such bounds.
    currentPage_ = std::max(0, std::min(index, getPageCount() - 1));
    // After a jump the glide starts at its target, so its first step ends it and tells the
    // listener.
    if (!hasBeenOnStage_)
        setOffset(getOffsetOfPage(currentPage_));
    glide_ = {offset_};
    schedule(&PageView::glide, 0);
}

void PageView::onEnter() {
    hasBeenOnStage_ = true;
    Node::onEnter();
}

bool PageView::scrollPages(Vec2 dragOffset) {
    const float before = offset_;
    setOffset(std::max(0.0F, std::min(offset_ - dragOffset.x, getOffsetOfPage(getPageCount() - 1))));
    return offset_ != before;
}

/// A glide goes on under a finger until that really drags, so a tap cannot leave the pages half way.
void PageView::followTouch(const Touch& touch) {
    const bool wasDragging = drag_.isDragging();
    const std::optional<Vec2> step = drag_.step(touch);
    if (!step)
        return;
    // The first real step stops a running glide and notes the offset, before the pages move, for
    // `finishTouch` to measure from.
    if (!wasDragging) {
        unschedule(&PageView::glide);
        offsetAtGrab_ = offset_;
    }
    scrollPages(*step);
}

void PageView::finishTouch() {
    if (!drag_.isDragging())
        return;
    const float dragged = offset_ - offsetAtGrab_;
    // With a width of 400 and no threshold set, a drag from 400 to 610 turns the page and one to
    // 550 springs back. However long the drag, it turns one page at most.
    const bool turns = std::abs(dragged) >= turnThreshold_.value_or(getContentSize().width / 2);
    const int direction = dragged > 0 ? 1 : -1;
    scrollToPage(turns ? currentPage_ + direction : currentPage_);
}

void PageView::glide(float seconds) {
    const float target = getOffsetOfPage(currentPage_);
    glide_.elapsed += seconds;
    const float timeLeft = std::max(0.0F, 1 - glide_.elapsed / GLIDE_SECONDS);
    // Fast at first, then slowing: at half the time an eighth of the way is left, so from 0 to 400
    // the offset is 350. When the time is up the second term is zero and the offset equals the
    // target exactly, which the test below needs.
    setOffset(target + (glide_.from - target) * std::pow(timeLeft, GLIDE_EASING_POWER));
    if (offset_ != target)
        return;
    // Comes before the listener, which may start a new glide.
    unschedule(&PageView::glide);
    // A copy, as the listener may replace itself.
    if (const std::function<void()> listener = onTurned_)
        listener();
}

float PageView::getOffsetOfPage(int index) const {
    return static_cast<float>(index) * getContentSize().width;
}

void PageView::setOffset(float offset) {
    offset_ = offset;
    row_->setPosition({-offset, 0});
    // The bounds are strict, so a page that only touches the view's edge is hidden. With a width
    // of 400, offset 400 shows page 1 alone and offset 500 shows pages 1 and 2.
    for (int index = 0; index < getPageCount(); ++index)
        getPage(index)->setVisible(offset > getOffsetOfPage(index - 1) && offset < getOffsetOfPage(index + 1));
}

}
