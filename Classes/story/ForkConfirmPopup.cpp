/*
 * Shows the chosen answer above the question whether to keep it, and turns the player's decision
 * into an event. One button asks for the branch story again, the other starts the evolution, and
 * both then remove the popup.
 */
#include "story/ForkConfirmPopup.h"

#include "config/Events.h"
#include "core/GameDM.h"
#include "core/ParamLoader.h"
#include "engine/Services.h"
#include "engine/input/EventDispatcher.h"
#include "framework/QXUI.h"

using namespace engine;

namespace {

constexpr int Z_BUTTONS = 1;
constexpr int Z_TEXT = 10;
constexpr float ANSWER_Y = 250;
constexpr float QUESTION_Y = 190;
constexpr LabelStyle ANSWER_STYLE{.size = 35};
constexpr LabelStyle QUESTION_STYLE{.size = 30};
constexpr Vec2 READ_AGAIN_POSITION{165, 100};
constexpr Vec2 GO_ON_POSITION{435, 100};

}

void ForkConfirmPopup::initPopup(CharaType chara, int answer) {
    // Both are stored before initText, which looks up the answer's text by them.
    chara_ = chara;
    answer_ = answer;
    initModal(FRAME_SMALL);
    initText();
    initMenu();
}

void ForkConfirmPopup::initText() {
    const std::string answer = ParamLoader::entryOf(ParamLoader::getForkText(chara_, ForkText::Answers), answer_);
    addToFrame(QXUI::createLabel(answer, {frameCenterX(), ANSWER_Y}, ANSWER_STYLE), Z_TEXT);
    addToFrame(QXUI::createLabel(text(Text::ForkConfirm), {frameCenterX(), QUESTION_Y}, QUESTION_STYLE), Z_TEXT);
}

/// These two buttons make no sound.
void ForkConfirmPopup::initMenu() {
    addToFrame(QXUI::createButtonSmall(READ_AGAIN_POSITION, text(Text::ForkReadAgain)), Z_BUTTONS)
        ->setOnRelease([this] { storyButtonTouched(); });
    addToFrame(QXUI::createButtonSmall(GO_ON_POSITION, text(Text::ForkGoOn)), Z_BUTTONS)->setOnRelease([this] {
        startEvolusion();
    });
}

void ForkConfirmPopup::storyButtonTouched() {
    events().post(CUSTOM_EVENT_POP_FORK_STORY_OPEN);
    removeFromParent();
}

void ForkConfirmPopup::startEvolusion() {
    // The branch stages follow the normal ones: if the last normal stage were 10, answer 2 would
    // start stage 12. The members are read before removeFromParent, after which they must not be
    // touched.
    events().post(CUSTOM_EVENT_EVO_START, GameDM::getMaxNormalStage(chara_) + answer_);
    removeFromParent();
}
