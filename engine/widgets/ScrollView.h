#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A window on taller content, dragged up and down with inertia and without bounce. It starts at the top, and leaves
/// sideways drags to whatever lies behind it.
class ScrollView : public Node {
public:
    ScrollView();

    /// What scrolls. Its children are placed from its bottom-left corner.
    Node* getContainer() const;
    /// Also goes back to the top.
    void setContainerSize(Size size);
    /// How far the content has been scrolled from its top.
    float getScrollOffset() const;
    /// An enabled bar is always shown.
    void setScrollBarEnabled(bool enabled);
    bool isScrollBarEnabled() const;
};

}
