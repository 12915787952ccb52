#pragma once

// Touches and keys, and how a node listens to them.

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

#include <functional>

namespace engine {

class Node;

/// The one finger, in the scene's coordinates.
struct Touch {
    Vec2 location;
    Vec2 previous;
    Vec2 start;
};

enum class TouchPhase { Began, Moved, Ended, Cancelled };
enum class Key { Back = 6, Menu };

/// Any handler may be left empty.
struct InputHandlers {
    /// True claims the touch: only then do its moves and its end come here.
    std::function<bool(const Touch&)> began{};
    std::function<void(const Touch&)> moved{};
    std::function<void(const Touch&)> ended{};
    std::function<void(const Touch&)> cancelled{};
    /// A claimed touch is not offered to the nodes behind.
    bool swallows = true;
    std::function<void(Key)> keyReleased{};
};

/// Hears input while its node is in the running scene, hidden or not.
class InputListener final : public Ref {
public:
    InputListener(Node& node, InputHandlers handlers) : node_(&node), handlers_(std::move(handlers)) {}

    const InputHandlers& getHandlers() const { return handlers_; }
    bool isListening() const;
    bool isRemoved() const { return node_ == nullptr; }
    void remove() { node_ = nullptr; }

private:
    Node* node_;
    InputHandlers handlers_;
};

}
