#pragma once

#include "engine/scene/Node.h"

#include <functional>

namespace engine {
class Button;
}

/// The pair of swinging arrows beside a page view. Keep it as a member of the node that shows the pages.
class PageArrows final {
public:
    struct Placement {
        engine::Vec2 left;
        engine::Vec2 right;
        int z = 0;
        int leftTag = engine::NO_TAG;
        int rightTag = engine::NO_TAG;
    };

    /// A tap sounds, sparkles, and calls `turn` with -1 or 1.
    void addTo(engine::Node* parent, const Placement& placement, const std::function<void(int step)>& turn);
    /// Shows each arrow that has a page to lead to. Pages count from 0.
    void showFor(int page, int pageCount);
    void hide();

private:
    engine::Button* left_ = nullptr;
    engine::Button* right_ = nullptr;
};
