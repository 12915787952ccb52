#pragma once

#include "core/SaveKeys.h"
#include "engine/base/Geometry.h"

#include <optional>

namespace engine {
class Sprite;
}

/// The saved mark on a page or a replay that the player has not seen since it was unlocked.
class NewMark final {
public:
    /// One bit of the entry, or all of it.
    explicit NewMark(const save::Key& key, std::optional<int> bit = {}) : key_(key), bit_(bit) {}

    static engine::Sprite* createBadge(engine::Vec2 position);

    bool isSet() const;
    /// If it is set: clears it, writes the game file, and has the top menu refresh its own marks.
    void clear() const;

private:
    save::Key key_;
    std::optional<int> bit_;
};
