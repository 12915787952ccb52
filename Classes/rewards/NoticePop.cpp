#include "rewards/NoticePop.h"

#include "core/AudioEngineYH.h"
#include "core/ParamLoader.h"
#include "framework/QXUI.h"

namespace {
constexpr int TAG_CLOSE = 0;
constexpr int TAG_MESSAGE = 1;
constexpr int Z_MESSAGE = 10;
constexpr int Z_CLOSE = 30;
constexpr float MESSAGE_Y = 530;
constexpr float MESSAGE_FONT_SIZE = 30;
constexpr float CLOSE_BUTTON_DELAY = 0.5F;
}

void NoticePop::initNotice(const std::string& message) {
    initModal(FRAME_MEDIUM);
    addCloseButton(Z_CLOSE, TAG_CLOSE)->setVisible(false);
    addToFrame(QXUI::createLabel(message, {frameCenterX(), MESSAGE_Y}, {.size = MESSAGE_FONT_SIZE}), Z_MESSAGE,
               TAG_MESSAGE);
}

void NoticePop::endShowPopup() {
    showCloseButtonAction(CLOSE_BUTTON_DELAY, false, TAG_CLOSE);
    playSE();
}

void NoticePop::playSE() {
    gam()->seEsaLarge(ParamLoader::getStageMain(CharaType::A, StageMain::SpecialFoodSound, 1) + ".mp3");
}
