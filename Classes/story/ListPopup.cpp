/*
 * Fills the pages of `CollectionPopup` with a heroine's figures, names, stories and NEW marks, and
 * adds buttons that act on the figure of the current page. `createFigure` records each figure by
 * stage, and `currentHeroine` looks the current stage up there, which decides whether the buttons
 * show and act. When a page settles, her action starts afresh. The large food view stops it while
 * open, and its close listener starts it again.
 */
#include "story/ListPopup.h"

#include "config/Layout.h"
#include "core/GameDM.h"
#include "core/ParamLoader.h"
#include "framework/QXUI.h"
#include "main/MainChara2.h"
#include "main/ParticleController.h"
#include "story/ListCharaLarge.h"
#include "story/NewMark.h"
#include "story/TitlePlate.h"

using namespace engine;

namespace {

// Under the pages, so that a speech balloon that rises to it covers it instead of being cut by it.
constexpr int Z_COMPLETION = 9;
constexpr int Z_BUTTONS = 30;
constexpr int Z_LARGE_VIEW = 60;
constexpr int TAG_LARGE_VIEW = 12;

constexpr float TITLE_FONT_SIZE = 27;
constexpr float COMPLETION_Y = 847;
constexpr LabelStyle COMPLETION_STYLE{.size = 35, .anchor = anchor::TOP_RIGHT, .align = TextHAlignment::Right};

constexpr Vec2 FOOD_POSITION{70, 795};
constexpr Vec2 SPECIAL_FOOD_POSITION{70, 685};
constexpr Vec2 TALK_POSITION{70, 575};
constexpr float BUTTON_SCALE = 0.8F;

}

// `initCollection` is given the heroine and goes first, because the two later steps read
// `titlePlate()` and `chara()`.
void ListPopup::setChara(CharaType chara, bool openedFromStory) {
    openedFromStory_ = openedFromStory;
    initCollection(chara, TITLE_FONT_SIZE, Text::StageLocked);
    initStaticContents();
    initHeroineButtons();
}

void ListPopup::addCloseListEventListener(ListCloseListener listener) {
    // The flag is read when the popup closes, not here, so the listener may be added before or
    // after `setChara`.
    addCloseEventListener([this, listener = std::move(listener)](Ref* popup) { listener(popup, openedFromStory_); });
}

void ListPopup::initStaticContents() {
    // The label is anchored at its top right, so the text ends at an x equal to the plate's width,
    // and a longer one grows to the left.
    const Vec2 position{titlePlate()->getContentSize().width, COMPLETION_Y};
    addToFrame(QXUI::createLabel(text(Text::Completion, gdm()->getCmpPer()), position, COMPLETION_STYLE), Z_COMPLETION);
}

void ListPopup::initHeroineButtons() {
    const bool isA = chara() == CharaType::A;
    addHeroineButton(QXUI::createButtonWQ(FOOD_POSITION, {"main_ui_EXP_small.png"}), [this] { showCharaLarge(false); });
    addHeroineButton((isA ? QXUI::createButtonEXPL_A : QXUI::createButtonEXPL_B)(SPECIAL_FOOD_POSITION),
                     [this] { showCharaLarge(true); });
    // The talk button exists for A alone; with any other heroine the list holds just the two food
    // buttons.
    if (isA)
        addHeroineButton(QXUI::createButtonTalk(TALK_POSITION), [this] { currentHeroine()->forceSpeak(); });
}

void ListPopup::addHeroineButton(Button* button, std::function<void()> action) {
    button->setScale(BUTTON_SCALE);
    button->setOnRelease([this, button, action = std::move(action)] {
        // The actions use `currentHeroine()` without a test of their own, so this one must stay in
        // front of them. It is made at each tap because the current page changes during the
        // button's life.
        if (currentHeroine() == nullptr)
            return;
        ParticleController::tapIcon(getPopup(), button->getPosition());
        action();
    });
    heroineButtons_.push_back(addToFrame(button, Z_BUTTONS));
}

Node* ListPopup::createFigure(int stage) {
    auto* heroine = MainChara2::create();
    heroine->init(chara(), stage, {frameCenterX(), H_CHARA_LIST_POUP}, true);
    // A plain pointer, which does not keep the figure alive. A stage without an entry here counts
    // as locked for the buttons.
    heroines_[stage] = heroine;
    return heroine;
}

std::string ListPopup::getTitle(int stage) const {
    return ParamLoader::getEvolutionName(chara(), stage);
}

std::string ListPopup::getDescription(int stage) const {
    return ParamLoader::getStoryText(chara(), stage);
}

NewMark ListPopup::getNewMark(int stage) const {
    // Stages count from 1 and bits from 0, so stage 1 has bit 0 and stage 4 has bit 3.
    return NewMark(save::NEW_LIST.of(chara()), stage - 1);
}

void ListPopup::pageviewCallBackEnd() {
    CollectionPopup::pageviewCallBackEnd();
    startCharaAction();
}

void ListPopup::setBtnVisible(bool visible) {
    CollectionPopup::setBtnVisible(visible);
    // The buttons need both: the caller's wish to show them and a figure on the current page.
    for (Button* button : heroineButtons_)
        button->setVisible(visible && currentHeroine() != nullptr);
}

MainChara2* ListPopup::currentHeroine() const {
    const auto found = heroines_.find(currentStage());
    return found != heroines_.end() ? found->second : nullptr;
}

void ListPopup::startCharaAction() {
    if (MainChara2* heroine = currentHeroine()) {
        // Her action may already be running, as when the same page settles again, so it is stopped
        // before it starts.
        heroine->stopPopAction();
        heroine->startPopAction();
    }
}

void ListPopup::showCharaLarge(bool special) {
    // Needs a figure on the current page, which the tap handler has checked. Her action rests
    // until `closeCharaLarge`.
    currentHeroine()->stopPopAction();
    auto* view = ListCharaLarge::create();
    view->init(chara(), currentStage(), special);
    view->addCloseEventListener([this](Ref*) { closeCharaLarge(); });
    addChild(view, Z_LARGE_VIEW, TAG_LARGE_VIEW);
}

void ListPopup::closeCharaLarge() {
    startCharaAction();
}
