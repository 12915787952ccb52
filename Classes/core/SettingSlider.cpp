/*
 * Lets the player pick a level by dragging an arrow along a sloping track or by tapping the gauge.
 * A touch is first turned into the layer's own coordinates, in which the gauge and the arrow stand
 * too. While it lasts, only the arrow and the remembered touch point move; the level changes when
 * the touch ends. Then the arrow snaps to the level's exact place, and the listener hears of it if
 * the level is a new one.
 */
#include "core/SettingSlider.h"

#include "framework/QXUI.h"
#include "framework/QXUtil.h"

using namespace engine;

namespace {
constexpr int TAG_GAUGE = 0;
constexpr int TAG_ARROW = 1;
constexpr int Z_GAUGE = 10;
constexpr int Z_ARROW = 20;

// The arrow's track, from the gauge's position. It climbs from level 0 at the right to the highest level at the left.
constexpr float TRACK_LEFT = 5;
constexpr float TRACK_LENGTH = 290;
constexpr float TRACK_BOTTOM = -13;
constexpr float TRACK_RISE = 30;

/// The arrow is small, so a box this many times its size takes the touch.
constexpr float ARROW_REACH = 3;
}

// The order counts: the arrow's place is worked out from the level count, the level and the
// gauge's position, so all three must be set before the arrow is made.
void SettingSlider::init(const std::string& gaugePicture, const std::string& arrowPicture, Vec2 position,
                         int levelCount, int level) {
    levelCount_ = levelCount;
    level_ = level;
    initTouch();
    initGauge(gaugePicture, position);
    initArrow(arrowPicture);
}

void SettingSlider::initGauge(const std::string& picture, Vec2 position) {
    gauge_ = QXUI::createSprite(picture, position, anchor::LEFT);
    addChild(gauge_, Z_GAUGE, TAG_GAUGE);
}

void SettingSlider::initArrow(const std::string& picture) {
    arrow_ = QXUI::createSprite(picture, levelToPoint(level_), anchor::BOTTOM);
    addChild(arrow_, Z_ARROW, TAG_ARROW);
}

void SettingSlider::initTouch() {
    // A cancelled touch puts the arrow back at the last settled level and tells the listener
    // nothing.
    addInputListener({
        .began = [this](const Touch& touch) { return checkTap(getAdjustParentPoint(touch.location)); },
        .moved = [this](const Touch& touch) { moveArrow(getAdjustParentPoint(touch.location)); },
        .ended = [this](const Touch&) { checkTapEnd(); },
        .cancelled = [this](const Touch&) { setArrowNowLevelPos(); },
        .swallows = false,
    });
}

// Distance 0 lies 295 right of the gauge's position and 13 below it; the full 290 lies 5 right and
// 17 above.
Vec2 SettingSlider::pointOnTrack(float distance) const {
    return gauge_->getPosition() +
           Vec2{TRACK_LEFT + TRACK_LENGTH - distance, TRACK_BOTTOM + TRACK_RISE * distance / TRACK_LENGTH};
}

// Spreads the levels evenly from end to end. With three levels, level 1 is 145 along the track. A
// single level would divide by zero.
Vec2 SettingSlider::levelToPoint(int level) const {
    return pointOnTrack(TRACK_LENGTH * level / (levelCount_ - 1));
}

// Cuts the track into equal bands, counted from the left, while levels count from the right. With
// three levels a band is about 97 wide, so a point 100 from the left end is in band 1 and gives
// level 1. Clamping catches points beyond either end.
int SettingSlider::tapPointToLevel(Vec2 point) const {
    const float bandWidth = TRACK_LENGTH / levelCount_;
    const int band = static_cast<int>((point.x - pointOnTrack(TRACK_LENGTH).x) / bandWidth);
    return std::clamp(levelCount_ - 1 - band, 0, levelCount_ - 1);
}

void SettingSlider::setArrowNowLevelPos() {
    arrow_->setPosition(levelToPoint(level_));
}

bool SettingSlider::isTapArrow(Vec2 point) const {
    // Half of the enlarged box lies on each side of the center: an arrow 40 wide takes touches up
    // to 60 away.
    const Rect arrow = arrow_->getBoundingBox();
    const Vec2 offset = point - arrow.center();
    return std::abs(offset.x) <= arrow.width * ARROW_REACH / 2 && std::abs(offset.y) <= arrow.height * ARROW_REACH / 2;
}

bool SettingSlider::isTapGauge(Vec2 point) const {
    return QXUtil::getRectWithSprite(gauge_).contains(point);
}

bool SettingSlider::checkTap(Vec2 point) {
    // Kept for a plain tap on the gauge too: such a touch never moves the arrow, so its starting
    // point decides the level.
    touchPoint_ = point;
    dragging_ = isTapArrow(point);
    return dragging_ || isTapGauge(point);
}

void SettingSlider::moveArrow(Vec2 point) {
    if (!dragging_)
        return;
    // Only the horizontal place counts; the height follows from the slope, so the arrow cannot
    // leave the track.
    touchPoint_ = pointOnTrack(std::clamp(pointOnTrack(0).x - point.x, 0.0F, TRACK_LENGTH));
    arrow_->setPosition(touchPoint_);
}

void SettingSlider::checkTapEnd() {
    const int before = std::exchange(level_, tapPointToLevel(touchPoint_));
    setArrowNowLevelPos();
    // A touch that ends on the same level stays silent, which spares the listener needless work.
    if (level_ != before && listener_)
        listener_(level_);
}
