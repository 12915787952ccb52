#pragma once

#include "engine/scene/Sprite.h"

#include <string>

/// A picture that bobs up and down to invite a tap.
class AttentionMark final : public engine::Sprite {
public:
    AttentionMark(const std::string& picture, engine::Vec2 basePoint, float rise);

    /// Starts the bob from the base point.
    void show();
    void hide();
    void startAnime();
    void stopAnime();

private:
    engine::Vec2 basePoint_;
    float rise_;
};
