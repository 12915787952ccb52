/*
 * Builds a medium popup around one message, with a close button that stays hidden at first.
 * endShowPopup then brings the button in and plays the sound, so initNotice must have run by that
 * time.
 */
#include "rewards/NoticePop.h"

#include "core/AudioEngineYH.h"
#include "core/ParamLoader.h"
#include "framework/QXUI.h"
#include "framework/QXUtil.h"

using namespace engine;

namespace {

constexpr int TAG_CLOSE = 0;
constexpr int TAG_MESSAGE = 1;
constexpr int Z_MESSAGE = 10;
constexpr int Z_CLOSE = 30;
constexpr float MESSAGE_Y = 530;
constexpr LabelStyle MESSAGE_STYLE{.size = 30};
constexpr float CLOSE_DELAY = 0.5F;
constexpr int SOUND_STAGE = 1;

}

void NoticePop::initNotice(const std::string& message) {
    initPopup();
    initMenu();
    initContents(message);
}

void NoticePop::initPopup() {
    initModal(FRAME_MEDIUM);
}

void NoticePop::initMenu() {
    // endShowPopup finds the button again by TAG_CLOSE, so both places must use the same tag.
    addCloseButton(Z_CLOSE, TAG_CLOSE)->setVisible(false);
}

void NoticePop::initContents(const std::string& message) {
    addToFrame(QXUI::createLabel(message, {frameCenterX(), MESSAGE_Y}, MESSAGE_STYLE), Z_MESSAGE, TAG_MESSAGE);
}

std::string NoticePop::withVideoThanks(const std::string& reward) {
    return text(Text::VideoThanks) + "\n\n" + reward;
}

void NoticePop::endShowPopup() {
    showCloseButtonAction(CLOSE_DELAY, false, TAG_CLOSE);
    playSE();
}

void NoticePop::playSE() {
    // The sound is the one listed for type A at stage 1, whatever stage the player has reached.
    const std::string sound = ParamLoader::getStageMain(CharaType::A, StageMain::SpecialFoodSound, SOUND_STAGE);
    gam()->seEsaLarge(QXUtil::soundFile(sound));
}
