#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/input/Listeners.h"
#include "engine/time/Job.h"

#include <bit>
#include <memory>
#include <vector>

namespace engine {

class DrawList;

constexpr int NO_TAG = -1;

/// A place in the scene's tree. Its anchor lies at its position in the parent, measured from the parent's bottom-left
/// corner. Its actions, timers and listeners work only while it is running, that is, on stage.
class Node : public Ref {
public:
    Node();
    ~Node() override;

    /// The second phase of construction, for classes that are made by a `create`.
    virtual bool init() { return true; }

    // The tree. Children are drawn by z, then in the order of arrival; those below 0 behind their parent.
    void addChild(Node* child, int z = 0, int tag = NO_TAG);
    /// Stops the actions and timers of the node and all under it. It lives until the current frame or input is over.
    void removeFromParent();
    void removeChildByTag(int tag);
    Node* getParent() const { return parent_; }
    const std::vector<Handle<Node>>& getChildren() const { return children_; }
    /// The first child with the tag; null when there is none or it is not a `T`.
    template <class T = Node>
    T* getChildByTag(int tag) const {
        return dynamic_cast<T*>(findChild(tag));
    }
    int getTag() const { return tag_; }
    int getZOrder() const { return z_; }

    // Placement.
    Vec2 getPosition() const { return position_; }
    void setPosition(Vec2 position);
    Vec2 getAnchor() const { return anchor_; }
    void setAnchor(Vec2 anchor);
    Size getContentSize() const { return size_; }
    virtual void setContentSize(Size size);
    Vec2 getScale() const { return scale_; }
    void setScale(float scale) { setScale(scale, scale); }
    void setScale(float scaleX, float scaleY);
    /// In degrees, clockwise.
    float getRotation() const { return rotation_; }
    void setRotation(float degrees);

    const Transform& getTransformToParent() const;
    Transform getTransformToScene() const;
    Vec2 toScene(Vec2 point) const { return getTransformToScene().apply(point); }
    Vec2 fromScene(Vec2 point) const { return getTransformToScene().inverse().apply(point); }
    /// In the parent's coordinates.
    Rect getBoundingBox() const { return getTransformToParent().boundsOf(Rect::of(size_)); }
    bool containsScenePoint(Vec2 point) const { return Rect::of(size_).contains(fromScene(point)); }

    // Looks. The colour tints only the node's own picture; so does the opacity, unless it cascades.
    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    /// Running, and neither hidden nor under a hidden node.
    bool isShowing() const;
    Color3B getColor() const { return color_; }
    void setColor(Color3B color) { color_ = color; }
    std::uint8_t getOpacity() const { return opacity_; }
    void setOpacity(std::uint8_t opacity) { opacity_ = opacity; }
    void setOpacityCascades(bool cascades) { opacityCascades_ = cascades; }
    void setClipsChildren(bool clips) { clipsChildren_ = clips; }

    // Actions. Stopping them spares the children's, and the timers.
    void runAction(const Action& action, int tag = NO_TAG);
    void stopAction(const Action& action);
    void stopActionsByTag(int tag);
    void stopAllActions();

    // Timers call a member function of this node, which takes nothing or the seconds since its last call. The first
    // call comes after one interval; an interval of 0 means every frame. Scheduling a member again restarts its timer.
    template <class Self, class... Seconds>
    void schedule(void (Self::*member)(Seconds...), float interval) {
        startTimer({std::bit_cast<TimerJob::Key>(member), bindTimer(member), interval, true});
    }
    template <class Self, class... Seconds>
    void scheduleOnce(void (Self::*member)(Seconds...), float delay) {
        startTimer({std::bit_cast<TimerJob::Key>(member), bindTimer(member), delay, false});
    }
    template <class Self, class... Seconds>
    void unschedule(void (Self::*member)(Seconds...)) {
        stopTimer(std::bit_cast<TimerJob::Key>(member));
    }

    // Input. The node keeps the listener until that is told to `remove` itself.
    InputListener* addInputListener(InputHandlers handlers);
    /// Appends the listeners of this node and all under it, in drawing order.
    void collectListeners(std::vector<Handle<InputListener>>& listeners);

    // The stage. Overrides call these. A node without a parent may call `onEnter` itself, to have its timers run.
    bool isRunning() const { return running_; }
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExit();

    /// Draws the node and all under it.
    void visit(DrawList& list, const Transform& parentToPixels, std::uint8_t inheritedOpacity = OPAQUE);

protected:
    /// Adds the node's own quads. `tint` is its colour and its effective opacity.
    virtual void draw(DrawList& list, const Transform& toPixels, Color4B tint);
    /// Shrinks or swells what is drawn about its centre, without changing where the node is or what it takes up.
    void setDrawZoom(float zoom) { drawZoom_ = zoom; }

private:
    template <class Self, class... Seconds>
    std::function<void(float)> bindTimer(void (Self::*member)(Seconds...)) {
        return [self = static_cast<Self*>(this), member]([[maybe_unused]] float seconds) {
            (self->*member)(static_cast<Seconds>(seconds)...);
        };
    }
    void startTimer(TimerJob::Settings settings);
    void stopTimer(const TimerJob::Key& key);
    void stopOwnJobs();
    void stopJobsOfTree();
    Node* findChild(int tag) const;
    void forEachChild(void (Node::*member)(), bool whileRunningIs);

    struct Attachments;
    Attachments& attach();

    // What each frame's update and drawing read comes first and close together, and what a derived class adds follows
    // soon after: in a large tree, the walk is as fast as the memory that it passes through.
    std::vector<Handle<Node>> children_;
    int z_ = 0;
    bool visible_ = true;
    bool running_ = false;
    mutable bool placementChanged_ = false;
    bool opacityCascades_ = false;
    mutable Transform toParent_;

    Vec2 position_;
    Vec2 anchor_;
    Vec2 scale_{1, 1};
    Size size_;
    float rotation_ = 0;
    float drawZoom_ = 1;

    Color3B color_ = WHITE;
    std::uint8_t opacity_ = OPAQUE;
    bool clipsChildren_ = false;

    Node* parent_ = nullptr;
    int tag_ = NO_TAG;
    /// Made with the first action, timer or listener.
    std::unique_ptr<Attachments> attachments_;
};

}
