/*
 * Builds the video offer on the shared modal layer and closes it on either button. The play button
 * first calls the subclass's playVideo, which decides what to ask of the host.
 */
#include "rewards/VrkOfferLayer.h"

using namespace engine;

namespace {
constexpr Vec2 PLAY_PLACE{0, -20};
constexpr Vec2 CLOSE_PLACE{268, 128};
constexpr Vec2 OFFER_PLACE{0, 80};
constexpr Vec2 WARNING_PLACE{0, -120};
constexpr float PLAY_FONT_SIZE = 32;
constexpr float OFFER_FONT_SIZE = 28;
constexpr float WARNING_FONT_SIZE = 22;
// Serves as both the normal and the selected picture, so the button looks the same when pressed.
constexpr const char* CLOSE_PICTURE = "Vrkres/VrkADCloseoff.png";
}

void VrkOfferLayer::initOffer() {
    initLayer();
    initTouch();
    initBack(VIDEO_PANEL);
    initbtn();
    initLable();
}

void VrkOfferLayer::initbtn() {
    addVideoButton({"播放视频", PLAY_FONT_SIZE}, PLAY_PLACE, [this] {
        playVideo();
        // Removal comes after playVideo, since it can destroy this layer.
        removeFromParent();
    });
    addButton(CLOSE_PICTURE, CLOSE_PICTURE, CLOSE_PLACE, [this] { removeFromParent(); });
}

void VrkOfferLayer::initLable() {
    // The 3 gems are fixed in this text and must be kept in step with the grant by hand.
    addText({"播放完整广告视频，赢取3颗宝石！！", OFFER_FONT_SIZE}, OFFER_PLACE);
    addText({"中途停止播放，就无法获得宝石奖励。", WARNING_FONT_SIZE}, WARNING_PLACE);
}
