/*
 * Carries out queued scene changes and draws the result. Time moves only the change at the front:
 * the scenes swap at the middle of its fade and the change leaves the queue at its end, when the
 * next one starts. Drawing needs a view made by createView, and lays the fade's colour over
 * whichever scene is on top of the stack.
 */
#include "engine/scene/Director.h"

#include "engine/base/Log.h"

#include <utility>

namespace engine {

View* Director::createView(const std::string& name) {
    return platform_.openWindow(name, attributes_) ? &view_.emplace(platform_, name) : nullptr;
}

void Director::advanceSceneChange(double seconds) {
    while (!changes_.empty()) {
        // Handlers called below may queue further changes; push_back on a deque leaves this
        // reference valid.
        Change& change = changes_.front();
        // The time is spent once: a change that starts later in this loop gets 0.
        change.elapsed += std::exchange(seconds, 0);
        if (!change.switched && change.elapsed + TIME_TOLERANCE >= change.fade.seconds / 2)
            switchScene(change);
        if (change.elapsed + TIME_TOLERANCE < change.fade.seconds)
            return;
        changes_.pop_front();
        getRunningScene()->onEnterTransitionDidFinish();
    }
}

void Director::switchScene(Change& change) {
    change.switched = true;
    change.leftScene = getRunningScene();
    if (change.leftScene)
        change.leftScene->onExit();
    // With a single scene on the stack, PopAndReplace drops 1 instead of 2.
    const std::size_t dropped = change.kind == Kind::Push ? 0 : change.kind == Kind::Replace ? 1 : 2;
    stack_.resize(stack_.size() - std::min(dropped, stack_.size()));
    stack_.push_back(change.fade.scene);
    logDebug("Running scene %zu of the stack", stack_.size());
    change.fade.scene->onEnter();
}

const DrawList& Director::draw() {
    drawList_.reset(view_->getViewport(), view_->getPixelsPerPoint());
    if (Scene* scene = getRunningScene())
        scene->visit(drawList_, view_->getSceneToPixels());
    if (!changes_.empty() && changes_.front().fade.seconds > 0)
        drawFade(changes_.front());
    return drawList_;
}

void Director::drawFade(const Change& change) {
    // Rises from 0 to 1 at the switch and falls back: a quarter into the fade it is 1 - |0.5 - 1|
    // = 0.5.
    const double cover = 1 - std::abs(2 * change.elapsed / change.fade.seconds - 1);
    const auto opacity = static_cast<std::uint8_t>(std::lround(cover * OPAQUE));
    drawList_.add({}, {.area = view_->getViewport(), .color = withOpacity(change.fade.color, opacity)});
}

void Director::dropScenes() {
    if (Scene* scene = getRunningScene())
        scene->onExit();
    // Top first, and the bottom scene last of all: the others may lean on it.
    changes_.clear();
    Ref::releaseAutoreleased();
    while (!stack_.empty()) {
        // Held past the pop, so the scene is already off the stack if this was its last handle.
        const Handle<Scene> top = std::move(stack_.back());
        stack_.pop_back();
    }
}

}
