/*
 * Runs the scene's tree: children are kept sorted by z, each node caches its transform, and
 * entering, leaving and drawing pass from parent to child. Handles own the children, while the way
 * back up is a bare pointer that removal and the parent's destructor clear. Actions, timers and
 * listeners sit in a block made on first use. The scheduler is given the jobs too, so a node stops
 * them when it is removed or destroyed.
 */
#include "engine/scene/Node.h"

#include "engine/Services.h"
#include "engine/base/Prefetch.h"
#include "engine/graphics/DrawList.h"
#include "engine/time/Scheduler.h"

#include <algorithm>
#include <cassert>

namespace engine {

namespace {

/// What a node and a derived class such as a sprite take up, about.
constexpr std::size_t NODE_BYTES = 256;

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
    // Relies on the order by z: among -2, -1, 0 and 3 it finds the 0. Without such a child it
    // gives the end, and all are drawn behind.
    return std::ranges::find_if(children, [](const Handle<Node>& child) { return child->getZOrder() >= 0; });
}

// Leaves the centre where it is: for a centre of 50 and a zoom of 0.5 the origin is 25, and 50
// maps to 25 + 25 = 50.
Transform zoomAbout(Vec2 center, float zoom) {
    return {{zoom, 0}, {0, zoom}, center * (1 - zoom)};
}

}

struct Node::Attachments {
    std::vector<Handle<ActionJob>> actions;
    std::vector<Handle<TimerJob>> timers;
    std::vector<Handle<InputListener>> listeners;
};

Node::Node() = default;

// Children, jobs and listeners may outlive the node through other handles, so none may keep
// pointing at it.
Node::~Node() {
    stopOwnJobs();
    if (attachments_)
        for (const Handle<InputListener>& listener : attachments_->listeners)
            listener->remove();
    for (const Handle<Node>& child : children_)
        child->parent_ = nullptr;
}

Node::Attachments& Node::attach() {
    if (!attachments_)
        attachments_ = std::make_unique<Attachments>();
    return *attachments_;
}

void Node::addChild(Node* child, int z, int tag) {
    assert(child != nullptr && child->parent_ == nullptr);
    child->parent_ = this;
    child->z_ = z;
    child->tag_ = tag;
    // Goes in after the children of equal z, which keeps the order of arrival: a new 0 among -1,
    // 0, 5 lands before the 5. The child's z must be set by now, since later searches compare it.
    children_.insert(std::ranges::upper_bound(children_, z, {}, &Node::z_), child);
    // A child of a node that is not running enters later, along with its parent.
    if (running_)
        child->onEnter();
}

void Node::removeFromParent() {
    if (parent_ == nullptr)
        return;
    // The caller is often a handler of this very node.
    retain();
    // Balances the retain. Until the pool is released the node outlives the erase below, which may
    // drop the last other handle.
    autorelease();
    std::erase(std::exchange(parent_, nullptr)->children_, Handle<Node>(this));
    if (running_)
        onExit();
    // Comes after onExit, so that jobs started by an override of it are stopped too.
    stopJobsOfTree();
}

void Node::removeChildByTag(int tag) {
    if (Node* child = findChild(tag))
        child->removeFromParent();
}

Node* Node::findChild(int tag) const {
    // When several children share a tag, the one with the lowest z wins, then the earliest added.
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
    // The setters only raise the flag, so several changes in a row cost one computation, at the
    // next request.
    if (std::exchange(placementChanged_, false)) {
        const float sine = std::sin(toRadians(rotation_));
        const float cosine = std::cos(toRadians(rotation_));
        // Rotation is clockwise with y up: at 90 degrees the x axis becomes (0, -1) and points
        // down.
        toParent_.xAxis = Vec2{cosine, -sine} * scale_.x;
        toParent_.yAxis = Vec2{sine, cosine} * scale_.y;
        // Puts the anchor at the position: for position (100, 50), anchor (0.5, 0.5) and size 40
        // by 20, unrotated and unscaled, the origin is (80, 40). It uses the axes, so they must be
        // set first.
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
    std::vector<Handle<ActionJob>>& actions = attach().actions;
    // Actions can end by themselves; without this sweep the list would grow with each one run.
    std::erase_if(actions, [](const Handle<ActionJob>& job) { return job->isStopped(); });
    actions.push_back(makeHandle<ActionJob>(*this, action, tag));
    scheduler().add(actions.back());
}

void Node::stopAction(const Action& action) {
    if (attachments_)
        stopJobs(attachments_->actions, [&action](const ActionJob& job) { return job.getAction() == action; });
}

void Node::stopActionsByTag(int tag) {
    if (attachments_)
        stopJobs(attachments_->actions, [tag](const ActionJob& job) { return job.getTag() == tag; });
}

void Node::stopAllActions() {
    if (attachments_)
        stopJobs(attachments_->actions, anyJob);
}

void Node::startTimer(TimerJob::Settings settings) {
    // Leaves at most one timer for a key. This must come before the settings are moved from.
    stopTimer(settings.key);
    std::vector<Handle<TimerJob>>& timers = attach().timers;
    timers.push_back(makeHandle<TimerJob>(*this, std::move(settings)));
    scheduler().add(timers.back());
}

void Node::stopTimer(const TimerJob::Key& key) {
    if (attachments_)
        stopJobs(attachments_->timers, [&key](const TimerJob& job) { return job.getKey() == key; });
}

void Node::stopOwnJobs() {
    if (!attachments_)
        return;
    stopJobs(attachments_->actions, anyJob);
    stopJobs(attachments_->timers, anyJob);
}

void Node::stopJobsOfTree() {
    stopOwnJobs();
    for (const Handle<Node>& child : children_)
        child->stopJobsOfTree();
}

InputListener* Node::addInputListener(InputHandlers handlers) {
    std::vector<Handle<InputListener>>& listeners = attach().listeners;
    std::erase_if(listeners, [](const Handle<InputListener>& listener) { return listener->isRemoved(); });
    // The node keeps ownership of what the pointer refers to. A removed listener stays in the list
    // until a later call sweeps it out.
    return listeners.emplace_back(makeHandle<InputListener>(*this, std::move(handlers))).get();
}

// Follows the order of visit: children below 0, the node itself, then the rest. Later entries thus
// belong to what is drawn further in front.
void Node::collectListeners(std::vector<Handle<InputListener>>& listeners) {
    const auto collect = [&listeners](const Handle<Node>& child) { child->collectListeners(listeners); };
    const auto front = firstInFront(children_);
    std::for_each(children_.cbegin(), front, collect);
    if (attachments_)
        listeners.insert(listeners.end(), attachments_->listeners.begin(), attachments_->listeners.end());
    std::for_each(front, children_.cend(), collect);
}

void Node::onEnter() {
    // Set before the children are walked, so that a child added meanwhile enters through addChild.
    // Those already running are then skipped and do not enter twice.
    running_ = true;
    forEachChild(&Node::onEnter, false);
}

void Node::onEnterTransitionDidFinish() {
    forEachChild(&Node::onEnterTransitionDidFinish, true);
}

void Node::onExit() {
    // Set first, so that a child added by a handler during the exit does not enter.
    running_ = false;
    forEachChild(&Node::onExit, true);
}

// Both conditions are tested just before each call: a child that an earlier handler removed, or
// whose state already changed, is passed over.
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
    // The zoom is applied to this drawing pass alone, children included; getTransformToParent and
    // the hit tests built on it do not see it.
    if (drawZoom_ != 1)
        toPixels = toPixels * zoomAbout(size_.center(), drawZoom_);
    const std::uint8_t opacity = modulate(opacity_, inheritedOpacity);
    const Rect outerClip = list.getClip();
    // Intersecting with the outer clip means that nested clips can only narrow. The node's own
    // picture is clipped as well, and a rotated node clips to the upright box around it.
    if (clipsChildren_)
        list.setClip(outerClip.intersection(toPixels.boundsOf(Rect::of(size_))));

    // The count and the split are taken once and the list is not copied, so a draw override must
    // not add or remove children.
    const std::size_t count = children_.size();
    const auto visitChild = [&](std::size_t index) {
        // Starts loading the next sibling while this one's subtree is drawn.
        if (index + 1 < count)
            prefetch(children_[index + 1].get(), NODE_BYTES);
        children_[index]->visit(list, toPixels, opacityCascades_ ? opacity : OPAQUE);
    };
    const auto front = static_cast<std::size_t>(firstInFront(children_) - children_.cbegin());
    for (std::size_t index = 0; index < front; ++index)
        visitChild(index);
    draw(list, toPixels, withOpacity(color_, opacity));
    for (std::size_t index = front; index < count; ++index)
        visitChild(index);
    // Gives the siblings that follow their parent's clip again.
    list.setClip(outerClip);
}

void Node::draw(DrawList&, const Transform&, Color4B) {}

}
