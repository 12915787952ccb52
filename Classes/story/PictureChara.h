#pragma once

#include "engine/scene/Layer.h"

#include <optional>
#include <string>

namespace engine {
class Sprite;
}

/// The base of the figures that stand in a popup: one still picture, or a loop of two.
class PictureChara : public engine::Layer {
public:
    void setCharaScale(float scale);
    // These three leave a still picture alone.
    void startAction();
    void stopAction();
    void setCharaFlippedX(bool flipped);

protected:
    // The figure stands on `position`.
    void showStill(const std::string& picture, engine::Vec2 position);
    /// Of the pictures `baseName` + "1.png" and `baseName` + "2.png".
    void showLoop(const std::string& baseName, engine::Vec2 position);

    engine::Sprite* sprite() const { return sprite_; }

private:
    engine::Sprite* sprite_ = nullptr;
    std::optional<engine::Action> loop_;
};
