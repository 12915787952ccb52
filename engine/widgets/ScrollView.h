#pragma once

#include "engine/scene/Node.h"
#include "engine/widgets/AxisDrag.h"

namespace engine {

/// A window on taller content, dragged up and down with inertia and without bounce. It starts at the top, and leaves
/// sideways drags to whatever lies behind it.
class ScrollView : public Node {
public:
    ScrollView();

    void setContentSize(Size size) override;
    /// What scrolls. Its children are placed from its bottom-left corner.
    Node* getContainer() const { return container_; }
    /// Also goes back to the top.
    void setContainerSize(Size size);
    /// How far the content has been scrolled from its top.
    float getScrollOffset() const { return offset_; }
    /// An enabled bar is always shown.
    void setScrollBarEnabled(bool enabled);
    bool isScrollBarEnabled() const;

private:
    bool beginTouch(const Touch& touch);
    void followTouch(const Touch& touch);
    void advance(float seconds);
    void measureVelocity(float seconds);
    void coast(float seconds);
    void halt();
    float getMaxOffset() const;
    void scrollTo(float offset);
    void placeBar();

    Node* container_;
    Node* bar_;
    AxisDrag drag_{*this, AxisDrag::Axis::Vertical};
    float offset_ = 0;
    /// In points per second.
    float velocity_ = 0;
    float draggedThisFrame_ = 0;
};

}
