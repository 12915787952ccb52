#include "engine/scene/Node.h"

#include "engine/Services.h"
#include "engine/graphics/DrawList.h"
#include "engine/time/Scheduler.h"

#include <algorithm>
#include <cassert>

namespace engine {

namespace {

/// Also forgets the jobs that have ended by themselves.
template <class JobType, class Predicate>
void stopJobs(std::vector<Handle<JobType>>& jobs, Predicate matches) {
    for (const Handle<JobType>& job : jobs)
        if (matches(*job))
            job->stop();
    std::erase_if(jobs, [](const Handle<JobType>& job) { return job->isStopped(); });
}

bool anyJob(const Job&) {
    return true;
}

/// The first child that is drawn in front of its parent.
auto firstInFront(const std::vector<Handle<Node>>& children) {
    return std::ranges::find_if(children, [](const Handle<Node>& child) { return child->getZOrder() >= 0; });
}

Transform zoomAbout(Vec2 center, float zoom) {
    return {{zoom, 0}, {0, zoom}, center * (1 - zoom)};
}

}

Node::~Node() {
    stopOwnJobs();
    for (const Handle<InputListener>& listener : listeners_)
        listener->remove();
    for (const Handle<Node>& child : children_)
        child->parent_ = nullptr;
}

void Node::addChild(Node* child, int z, int tag) {
    assert(child != nullptr && child->parent_ == nullptr);
    child->parent_ = this;
    child->z_ = z;
    child->tag_ = tag;
    children_.insert(std::ranges::upper_bound(children_, z, {}, &Node::z_), child);
    if (running_)
        child->onEnter();
}

void Node::removeFromParent() {
    if (parent_ == nullptr)
        return;
    // The caller is often a handler of this very node.
    retain();
    autorelease();
    std::erase(std::exchange(parent_, nullptr)->children_, Handle<Node>(this));
    if (running_)
        onExit();
    stopJobsOfTree();
}

void Node::removeChildByTag(int tag) {
    if (Node* child = findChild(tag))
        child->removeFromParent();
}

Node* Node::findChild(int tag) const {
    const auto found = std::ranges::find(children_, tag, &Node::tag_);
    return found != children_.end() ? found->get() : nullptr;
}

void Node::setPosition(Vec2 position) {
    position_ = position;
    placementChanged_ = true;
}

void Node::setAnchor(Vec2 anchor) {
    anchor_ = anchor;
    placementChanged_ = true;
}

void Node::setContentSize(Size size) {
    size_ = size;
    placementChanged_ = true;
}

void Node::setScale(float scaleX, float scaleY) {
    scale_ = {scaleX, scaleY};
    placementChanged_ = true;
}

void Node::setRotation(float degrees) {
    rotation_ = degrees;
    placementChanged_ = true;
}

const Transform& Node::getTransformToParent() const {
    if (std::exchange(placementChanged_, false)) {
        const float sine = std::sin(toRadians(rotation_));
        const float cosine = std::cos(toRadians(rotation_));
        toParent_.xAxis = Vec2{cosine, -sine} * scale_.x;
        toParent_.yAxis = Vec2{sine, cosine} * scale_.y;
        toParent_.origin = position_ - toParent_.applyToVector({anchor_.x * size_.width, anchor_.y * size_.height});
    }
    return toParent_;
}

Transform Node::getTransformToScene() const {
    return parent_ != nullptr ? parent_->getTransformToScene() * getTransformToParent() : getTransformToParent();
}

bool Node::isShowing() const {
    return running_ && visible_ && (parent_ == nullptr || parent_->isShowing());
}

void Node::runAction(const Action& action, int tag) {
    std::erase_if(actions_, [](const Handle<ActionJob>& job) { return job->isStopped(); });
    actions_.push_back(makeHandle<ActionJob>(*this, action, tag));
    scheduler().add(actions_.back());
}

void Node::stopAction(const Action& action) {
    stopJobs(actions_, [&action](const ActionJob& job) { return job.getAction() == action; });
}

void Node::stopActionsByTag(int tag) {
    stopJobs(actions_, [tag](const ActionJob& job) { return job.getTag() == tag; });
}

void Node::stopAllActions() {
    stopJobs(actions_, anyJob);
}

void Node::startTimer(TimerJob::Settings settings) {
    stopTimer(settings.key);
    timers_.push_back(makeHandle<TimerJob>(*this, std::move(settings)));
    scheduler().add(timers_.back());
}

void Node::stopTimer(const TimerJob::Key& key) {
    stopJobs(timers_, [&key](const TimerJob& job) { return job.getKey() == key; });
}

void Node::stopOwnJobs() {
    stopJobs(actions_, anyJob);
    stopJobs(timers_, anyJob);
}

void Node::stopJobsOfTree() {
    stopOwnJobs();
    for (const Handle<Node>& child : children_)
        child->stopJobsOfTree();
}

InputListener* Node::addInputListener(InputHandlers handlers) {
    std::erase_if(listeners_, [](const Handle<InputListener>& listener) { return listener->isRemoved(); });
    return listeners_.emplace_back(makeHandle<InputListener>(*this, std::move(handlers))).get();
}

void Node::collectListeners(std::vector<Handle<InputListener>>& listeners) {
    const auto collect = [&listeners](const Handle<Node>& child) { child->collectListeners(listeners); };
    const auto front = firstInFront(children_);
    std::for_each(children_.cbegin(), front, collect);
    listeners.insert(listeners.end(), listeners_.begin(), listeners_.end());
    std::for_each(front, children_.cend(), collect);
}

void Node::onEnter() {
    running_ = true;
    forEachChild(&Node::onEnter, false);
}

void Node::onEnterTransitionDidFinish() {
    forEachChild(&Node::onEnterTransitionDidFinish, true);
}

void Node::onExit() {
    running_ = false;
    forEachChild(&Node::onExit, true);
}

void Node::forEachChild(void (Node::*member)(), bool whileRunningIs) {
    // A copy, since the overrides may add and remove children.
    for (const Handle<Node>& child : std::vector(children_))
        if (child->parent_ == this && child->running_ == whileRunningIs)
            (*child.*member)();
}

void Node::visit(DrawList& list, const Transform& parentToPixels, std::uint8_t inheritedOpacity) {
    if (!visible_)
        return;
    Transform toPixels = parentToPixels * getTransformToParent();
    if (drawZoom_ != 1)
        toPixels = toPixels * zoomAbout(size_.center(), drawZoom_);
    const std::uint8_t opacity = modulate(opacity_, inheritedOpacity);
    const Rect outerClip = list.getClip();
    if (clipsChildren_)
        list.setClip(outerClip.intersection(toPixels.boundsOf(Rect::of(size_))));

    const auto visitChild = [&](const Handle<Node>& child) {
        child->visit(list, toPixels, opacityCascades_ ? opacity : OPAQUE);
    };
    const auto front = firstInFront(children_);
    std::for_each(children_.cbegin(), front, visitChild);
    draw(list, toPixels, withOpacity(color_, opacity));
    std::for_each(front, children_.cend(), visitChild);
    list.setClip(outerClip);
}

void Node::draw(DrawList&, const Transform&, Color4B) {}

}
