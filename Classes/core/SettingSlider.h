#pragma once

#include "engine/scene/Layer.h"
#include "framework/Creatable.h"

#include <functional>
#include <string>

namespace engine {
class Sprite;
}

/// A gauge with an arrow that is dragged or tapped to one of a few levels. The highest level is at the left.
class SettingSlider final : public engine::Layer, public Creatable<SettingSlider> {
public:
    /// `position` is the middle of the gauge's left edge. There are two levels at least.
    void init(const std::string& gaugePicture, const std::string& arrowPicture, engine::Vec2 position, int levelCount,
              int level);
    /// Told when a touch ends on another level.
    void addReplaceEventListener(std::function<void(int level)> listener) { listener_ = std::move(listener); }

    engine::Vec2 levelToPoint(int level) const;
    int tapPointToLevel(engine::Vec2 point) const;

private:
    void initTouch();
    void initGauge(const std::string& picture, engine::Vec2 position);
    void initArrow(const std::string& picture);
    /// A touch's place among the gauge and the arrow.
    engine::Vec2 getAdjustParentPoint(engine::Vec2 location) const { return fromScene(location); }
    /// Where the arrow stands when it is that far from level 0.
    engine::Vec2 pointOnTrack(float distance) const;
    void setArrowNowLevelPos();
    bool isTapArrow(engine::Vec2 point) const;
    bool isTapGauge(engine::Vec2 point) const;
    bool checkTap(engine::Vec2 point);
    void moveArrow(engine::Vec2 point);
    void checkTapEnd();

    bool dragging_ = false;
    int levelCount_ = 2;
    int level_ = 0;
    engine::Vec2 touchPoint_;
    std::function<void(int)> listener_;
    engine::Sprite* gauge_ = nullptr;
    engine::Sprite* arrow_ = nullptr;
};
