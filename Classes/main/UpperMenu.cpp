/*
 * Lays the menu buttons out in rows and makes most taps post an event. addButton derives each
 * place from the number of buttons added before it, so the order of calls in initMenu is the order
 * on screen, and a button that is switched off leaves no gap. The NEW marks hang on three of the
 * buttons, and updateShowNew sets them from bit words in the game data.
 */
#include "main/UpperMenu.h"

#include "config/Events.h"
#include "config/Switches.h"
#include "core/GameDM.h"
#include "engine/Services.h"
#include "engine/input/EventDispatcher.h"
#include "framework/QXUI.h"
#include "main/ParticleController.h"

#include <algorithm>
#include <array>

using namespace engine;

namespace {

constexpr Vec2 FIRST_BUTTON_OFFSET{-120, 513};
constexpr std::size_t BUTTONS_PER_ROW = 6;
/// The distance between buttons with none, one, and more of the optional ones.
constexpr std::array<float, 3> STEPS{141, 109, 77};
constexpr Vec2 NEW_ICON_POSITION{50, 9};

float getStep() {
    const std::array switches{ESA_LIST_ENABLED, APP_LIST_ENABLED, SETTING_POP_ENABLED, SPECIAL_CONTENTS_POP_ENABLED,
                              HEADER_SNS_BUTTON_ENABLED};
    // The number of switched-on options serves as the index, capped at the last entry: with four
    // on, min(4, 2) picks entry 2, a step of 77.
    return STEPS[std::min<std::size_t>(std::ranges::count(switches, true), STEPS.size() - 1)];
}

// Index 7 gives column 1 and row 1, which is one step right of the first button and one step down.
Vec2 getPlace(std::size_t index) {
    const auto column = static_cast<float>(index % BUTTONS_PER_ROW);
    const auto row = static_cast<float>(index / BUTTONS_PER_ROW);
    return fromCenter(FIRST_BUTTON_OFFSET) + Vec2{column, -row} * getStep();
}

Node* addNewIcon(Button* button) {
    Sprite* icon = QXUI::createSprite("main_ui_new.png", NEW_ICON_POSITION);
    button->addChild(icon);
    return icon;
}

// Tests the lowest `count` bits and ignores the rest: a count of 3 makes the mask 7, so a word of
// 8 gives false. A count of 0 gives false too. The count must stay below 31 for the mask to fit an
// int.
bool hasAnyOfFirstBits(int word, int count) {
    return (word & ((1 << count) - 1)) != 0;
}

bool hasNewEnding(CharaType chara) {
    return hasAnyOfFirstBits(gdm()->getShowNewOnMemoryBit(chara), GameDM::getMaxExStage(chara));
}

}

void UpperMenu::init(CharaType chara, int stage) {
    chara_ = chara;
    setStage(stage);
    initMenu();
    // Comes last, as it needs both the icons from initMenu and the character set above.
    updateShowNew();
}

void UpperMenu::initMenu() {
    constexpr bool FROM_STORY = false;
    listNewIcon_ = addNewIcon(addButton(QXUI::createButtonMenuData1, CUSTOM_EVENT_POP_LIST_OPEN, FROM_STORY));
    if (ESA_LIST_ENABLED)
        esaListNewIcon_ = addNewIcon(addButton(QXUI::createButtonMenuData2, CUSTOM_EVENT_POP_ESALIST_OPEN));
    memoryNewIcon_ = addNewIcon(addButton(QXUI::createButtonMenuData3, CUSTOM_EVENT_POP_MEMORY_OPEN));
    if (APP_LIST_ENABLED)
        addButton(QXUI::createButtonMenuApp, CUSTOM_EVENT_POP_SERIES_WEB_OPEN);
    addButton(QXUI::createButtonMenuHelp, CUSTOM_EVENT_POP_HELP_OPEN);
    if (SETTING_POP_ENABLED)
        addButton(QXUI::createButtonMenuSetting, CUSTOM_EVENT_POP_SETTING_OPEN);
    if (SPECIAL_CONTENTS_POP_ENABLED)
        addButton(QXUI::createButtonMenuSpecialContents, CUSTOM_EVENT_POP_SC_OPEN);
    if (HEADER_SNS_BUTTON_ENABLED)
        addButton(QXUI::createButtonMenuShare, nullptr);
}

Button* UpperMenu::addButton(ButtonFactory create, const char* event, Value payload) {
    // The size is read before the new button is stored, so the first one gets index 0.
    Button* button = create(getPlace(buttons_.size()));
    addChild(button);
    // The event name is kept as a bare pointer, so its text must live as long as the button.
    onTapWithSparks(button, [event, payload = std::move(payload)] {
        if (event != nullptr)
            events().post(event, payload);
    });
    buttons_.push_back(button);
    return button;
}

void UpperMenu::setMenuEnabled(bool enabled) {
    for (Button* button : buttons_)
        button->setEnabled(enabled);
}

void UpperMenu::updateShowNew() {
    listNewIcon_->setVisible(isListNewExist());
    if (esaListNewIcon_ != nullptr)
        esaListNewIcon_->setVisible(isEsaListNewExist());
    memoryNewIcon_->setVisible(isMemoryNewExist());
}

bool UpperMenu::isListNewExist() const {
    return hasAnyOfFirstBits(gdm()->getShowNewOnListBit(chara_), GameDM::getMaxAllStage(chara_));
}

bool UpperMenu::isEsaListNewExist() const {
    return hasAnyOfFirstBits(gdm()->getShowNewOnEsaListBit(chara_), GameDM::getMaxAllStage(chara_));
}

bool UpperMenu::isMemoryNewExist() {
    // Endings are checked for both characters and not just for chara_, so the mark can show
    // because of the one who is not on screen.
    return gdm()->isShowNewOnOpeningMemory() || hasNewEnding(CharaType::A) || hasNewEnding(CharaType::B) ||
           gdm()->isShowNewOnRealMemory();
}
