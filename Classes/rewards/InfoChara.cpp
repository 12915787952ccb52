/*
 * Moves a character along one horizontal line with two poses: a stepping one that walks, and a
 * waving one that takes its place when he stops. Both walks go through walkTo, whose closing
 * callback swaps the pose or resets him before the listener is told. Everything depends on init,
 * which sets the line and the pose indexes. In a popup only the waving pose exists, so the walking
 * methods are not for that form.
 */
#include "rewards/InfoChara.h"

#include "config/Layout.h"
#include "engine/Services.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "framework/QXUtil.h"

using namespace engine;

namespace {
constexpr int PICTURE_AT_REST = 1;
constexpr int PICTURE_STEPPING = 2;
constexpr int PICTURE_WAVING = 3;
constexpr float STEP_SECONDS = 0.3F;
constexpr float WAVE_SECONDS = 0.5F;

constexpr QXBaseChara::Placement ON_SCREEN{.z = 10, .tag = 0};
constexpr QXBaseChara::Placement IN_POPUP{.z = 1, .tag = 0, .scale = SCALE_CHARA_INFO_POUP};

constexpr float BEYOND_EDGE = 150;
constexpr float STAND_X_FROM_CENTER = -187;
constexpr float WALK_IN_SECONDS = 3.5F;
constexpr float WALK_OUT_SECONDS = 5;

constexpr float TAP_AREA_EXTRA_WIDTH = 37;
constexpr float TAP_AREA_SHIFT = 34;
}

void InfoChara::init(CharaType chara, int look, bool inPopup, bool outing) {
    // Type B with look 3 gives "info_chara_B_03_", to which pictureOf adds the picture number.
    pictureBase_ = format("info_chara_%c_%02d_", chara == CharaType::B ? 'B' : 'A', look);
    if (inPopup) {
        standing_ = addPose(PICTURE_WAVING, WAVE_SECONDS, IN_POPUP);
        return;
    }
    line_ = fromCenter().y + (outing ? Y_INFO_CHARA_OUT_GAP : Y_INFO_CHARA_MAIN_GAP);
    walking_ = addPose(PICTURE_STEPPING, STEP_SECONDS, ON_SCREEN);
    standing_ = addPose(PICTURE_WAVING, WAVE_SECONDS, ON_SCREEN);
    setPosIdol();
}

void InfoChara::setPosIdol() {
    cancelMove();
    setCharaPos({-BEYOND_EDGE, line_}, walking_);
    replaceChara(pictureOf(PICTURE_AT_REST), walking_);
}

void InfoChara::startMoveIn() {
    walkTo(fromCenter().x + STAND_X_FROM_CENTER, WALK_IN_SECONDS, [this] {
        stand();
        tellEndOfMove(true);
    });
}

void InfoChara::startMoveOut() {
    walkTo(visibleSize().width + BEYOND_EDGE, WALK_OUT_SECONDS, [this] {
        // Resets him before the listener is told, so that a new walk in can start from the left
        // edge at once.
        setPosIdol();
        tellEndOfMove(false);
    });
}

void InfoChara::cancelMove() {
    // A stopped walk never reaches its closing callback, which is why the listener hears nothing.
    stopAllActions(walking_);
    stopAllActions(standing_);
    setCharaVisible(false, standing_);
}

bool InfoChara::isTapInfoChara(Vec2 point) const {
    // The walking pose serves for the tap area even while it is hidden, because stand() puts the
    // waving pose at the same spot.
    const Sprite* picture = getChara(walking_);
    // Turns the extra width into a factor: a picture 148 wide gets 1 + 37 / 148 = 1.25, and 148 *
    // 1.25 = 185.
    Rect area = QXUtil::getRectWithSprite(picture, 1 + TAP_AREA_EXTRA_WIDTH / picture->getContentSize().width);
    area.x += TAP_AREA_SHIFT;
    return area.contains(point);
}

std::string InfoChara::pictureOf(int number) const {
    return QXUtil::pictureFile(pictureBase_ + std::to_string(number));
}

int InfoChara::addPose(int secondPicture, float delay, const Placement& placement) {
    return setChara(this, {pictureOf(PICTURE_AT_REST), pictureOf(secondPicture)}, delay, placement);
}

void InfoChara::walkTo(float x, float seconds, std::function<void()> atEnd) {
    cancelMove();
    setCharaVisible(true, walking_);
    startAnime(walking_);
    // The time is fixed whatever the distance, so a longer way means a faster walk.
    getChara(walking_)->runAction(act::sequence({act::moveTo(seconds, {x, line_}), act::call(std::move(atEnd))}));
}

void InfoChara::stand() {
    stopAnime(walking_);
    setCharaVisible(false, walking_);
    replaceChara(pictureOf(PICTURE_AT_REST), walking_);

    // Only the walking pose has moved, so the waving one must take over its position before it is
    // shown.
    setCharaPos(getCharaPos(walking_), standing_);
    setCharaVisible(true, standing_);
    startAnime(standing_);
}

void InfoChara::tellEndOfMove(bool arrived) {
    if (endMoveListener_)
        endMoveListener_(this, arrived);
}
