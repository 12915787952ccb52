/*
 * Moves the picture from its base point to `rise` above it and back, half a second each way, until
 * it is stopped.
 */
#include "main/AttentionMark.h"

using namespace engine;

namespace {
constexpr float BOB_SECONDS = 0.5F;
}

AttentionMark::AttentionMark(const std::string& picture, Vec2 basePoint, float rise)
    : Sprite(picture), basePoint_(basePoint), rise_(rise) {
    setPosition(basePoint);
}

void AttentionMark::show() {
    setVisible(true);
    startAnime();
}

void AttentionMark::hide() {
    setVisible(false);
    stopAnime();
}

void AttentionMark::startAnime() {
    // Without this, a second start would leave two movements pulling at the picture.
    stopAnime();
    runAction(act::forever(act::sequence({
        act::moveTo(BOB_SECONDS, basePoint_ + Vec2{0, rise_}),
        act::moveTo(BOB_SECONDS, basePoint_),
    })));
}

void AttentionMark::stopAnime() {
    stopAllActions();
    // The stop may come in mid-bob.
    setPosition(basePoint_);
}
