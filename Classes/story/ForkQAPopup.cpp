/*
 * Asks the branch question on one or two pages of answer buttons. choicesOf describes the buttons,
 * initMenu creates those of every page at once, and showForkContents changes the question and
 * shows only the buttons of its page. A tap turns the page while several endings are still open,
 * and otherwise posts the ending for confirmation.
 */
#include "story/ForkQAPopup.h"

#include "config/Events.h"
#include "config/Layout.h"
#include "core/GameDM.h"
#include "core/ParamLoader.h"
#include "engine/Services.h"
#include "engine/input/EventDispatcher.h"
#include "framework/QXUI.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr int Z_ANSWER = 1;
constexpr int Z_STAMP = 1;
constexpr int Z_QUESTION = 10;
constexpr float QUESTION_Y = 572;
constexpr LabelStyle QUESTION_STYLE{.size = FONT_SIZE_FORK_QUESTION, .box = {520, 185}};
constexpr float STAMP_INSET = 50;

struct Rows {
    int count;
    float top;
    float step;

    /// Each page begins again at the top.
    float yOf(int index) const { return top - static_cast<float>(index % count) * step; }
};
constexpr Rows THREE_ROWS{3, 410, 150};
constexpr Rows TWO_ROWS{2, 360, 190};

}

void ForkQAPopup::initPopup(CharaType chara) {
    // Two endings give two answers, three give three. TwoPages comes only from a caller of the
    // other overload.
    initPopup(chara, GameDM::getMaxExStage(chara) < THREE_ROWS.count ? ForkType::TwoAnswers : ForkType::ThreeAnswers);
}

void ForkQAPopup::initPopup(CharaType chara, ForkType type) {
    chara_ = chara;
    initModal(FRAME_MEDIUM);
    question_ = addToFrame(QXUI::createLabel("", {frameCenterX(), QUESTION_Y}, QUESTION_STYLE), Z_QUESTION);
    initMenu(type);
    // Comes last, since it needs the question label and the finished list of buttons.
    showForkContents(1);
}

std::vector<ForkQAPopup::Choice> ForkQAPopup::choicesOf(ForkType type) {
    if (type == ForkType::TwoAnswers)
        return {{1, {1}}, {1, {2}}};
    if (type == ForkType::TwoPages)
        return {{1, {1}}, {1, {2, 3}}, {2, {2}}, {2, {3}}};
    return {{1, {1}}, {1, {2}}, {1, {3}}};
}

void ForkQAPopup::initMenu(ForkType type) {
    const Rows rows = type == ForkType::ThreeAnswers ? THREE_ROWS : TWO_ROWS;
    const ParamLoader::Texts answers = ParamLoader::getForkText(chara_, ForkText::Answers);
    for (int index = 0; const Choice& choice : choicesOf(type)) {
        const std::string title = ParamLoader::entryOf(answers, index + 1);
        Button* button = addToFrame(QXUI::createButtonAnswer({frameCenterX(), rows.yOf(index++)}, title), Z_ANSWER);
        // The choice is captured by value, because the list it comes from is gone once the loop
        // ends.
        onTap(button, [this, choice] { answerButtonTouched(choice); });
        showStamp(button, choice);
        answerButtons_.emplace_back(button, choice.page);
    }
}

void ForkQAPopup::showStamp(Button* button, const Choice& choice) const {
    // Endings count from 1 but are looked up from 0. A button for endings 2 and 3 is stamped only
    // when 1 and 2 are both complete there.
    const auto isCleared = [this](int ending) { return gdm()->isCharaComplete(chara_, ending - 1); };
    if (!std::ranges::all_of(choice.endings, isCleared))
        return;
    const auto [width, height] = button->getContentSize();
    button->addChild(QXUI::createSprite("story_stamp.png", {width - STAMP_INSET, height / 2}), Z_STAMP);
}

void ForkQAPopup::showForkContents(int page) {
    question_->setText(ParamLoader::entryOf(ParamLoader::getForkText(chara_, ForkText::Question), page));
    for (const auto& [button, itsPage] : answerButtons_)
        button->setVisible(itsPage == page);
}

void ForkQAPopup::answerButtonTouched(const Choice& choice) {
    if (choice.endings.size() > 1)
        showForkContents(choice.page + 1);
    else
        showForkConfirmPop(choice.endings.front());
}

void ForkQAPopup::showForkConfirmPop(int answer) {
    events().post(CUSTOM_EVENT_POP_FORK_CONFIRM_OPEN, answer);
    removeFromParent();
}
