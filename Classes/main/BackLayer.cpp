/*
 * Stacks a backdrop, the picture of a stage, an optional front picture and a black layer for the
 * flash. The picture's file name is looked up in the stage tables by type and stage. The flash
 * leaves the black layer showing and posts an event, and replaceBg then swaps the picture and
 * lifts the darkness. The other instance methods work on nodes that init creates, so it has to
 * come first.
 */
#include "main/BackLayer.h"

#include "config/Events.h"
#include "config/Switches.h"
#include "core/ParamLoader.h"
#include "engine/Services.h"
#include "engine/input/EventDispatcher.h"
#include "framework/QXUI.h"
#include "framework/QXUtil.h"

using namespace engine;

namespace {
constexpr int TAG_BACKDROP = 1;
constexpr int TAG_PICTURE = 10;
constexpr int TAG_FRONT = 15;
constexpr int TAG_FLASH = 20;
constexpr int Z_BACKDROP = 0;
constexpr int Z_PICTURE = 1;
constexpr int Z_FRONT = 5;
constexpr int Z_FLASH = 10;

constexpr int PATTERN_FLOAT = 1;
constexpr Vec2 FLOAT_OFFSET{0, -50};
constexpr float FLOAT_SECONDS = 2.3F;

constexpr int FLASH_BLINKS = 17;
constexpr float FLASH_SECONDS = 6;
constexpr float FLASH_EASE_RATE = 2;

std::string getBaseName(BackLayer::Type type, int stage) {
    switch (type) {
    case BackLayer::Type::MainA:
        return ParamLoader::getStageMain(CharaType::A, StageMain::Background, stage);
    case BackLayer::Type::MainB:
        return ParamLoader::getStageMain(CharaType::B, StageMain::Background, stage);
    case BackLayer::Type::Outing:
        return ParamLoader::getStageOut(StageOut::Background, stage);
    case BackLayer::Type::BonusStage:
        return ParamLoader::getStageOut(StageOut::BonusBackground, stage);
    }
    // Reached only by a value outside the enum, which gets an empty name.
    return {};
}
}

void BackLayer::init(Type type, int stage) {
    setBackdrop(TAG_BACKDROP, Z_BACKDROP);
    picture_ = setBackLayer(getFileName(type, stage), TAG_PICTURE, Z_PICTURE);

    flash_ = QXUI::createColorLayerFull(withOpacity(BLACK));
    flash_->setVisible(false);
    addChild(flash_, Z_FLASH, TAG_FLASH);

    // Elsewhere `front_` stays null, which startAnime and stopAnime check for.
    if (BG_ANIME_ENABLED && (type == Type::MainA || type == Type::MainB)) {
        front_ = setBackLayer("bg_main_front.png", TAG_FRONT, Z_FRONT);
        startAnime();
    }
}

void BackLayer::replaceBg(Type type, int stage) {
    // Only the stage picture changes. A front picture made by init stays, whatever the new type
    // is.
    QXUtil::replaceSprite(picture_, getFileName(type, stage));
    flash_->setVisible(false);
}

std::string BackLayer::getFileName(Type type, int stage) {
    return QXUtil::pictureFile(getBaseName(type, stage));
}

void BackLayer::startFlash() {
    flash_->setVisible(true);
    // The call stands last in the sequence, so the event waits for the six seconds of blinking to
    // end.
    flash_->runAction(act::sequence(
        {act::blink(FLASH_SECONDS, FLASH_BLINKS, ease::in(FLASH_EASE_RATE)), act::call([this] { flashFinished(); })}));
}

void BackLayer::flashFinished() {
    // A blink may end in its hidden phase, so the layer is shown again to keep the screen dark
    // until replaceBg.
    flash_->setVisible(true);
    events().post(CUSTOM_EVENT_EVO_REPLACE_CHARA);
}

void BackLayer::startAnime() {
    // One round takes 4.6 seconds: 2.3 to the point 50 units off the centre, and 2.3 back.
    if (front_ && BG_ANIMATION_PATTERN == PATTERN_FLOAT)
        front_->runAction(act::forever(act::sequence(
            {act::moveTo(FLOAT_SECONDS, fromCenter(FLOAT_OFFSET)), act::moveTo(FLOAT_SECONDS, fromCenter())})));
}

void BackLayer::stopAnime() {
    // The picture stays where it was halted. The moves name fixed targets, so a later start does
    // not drift.
    if (front_)
        front_->stopAllActions();
}
