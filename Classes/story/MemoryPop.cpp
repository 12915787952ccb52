#include "story/MemoryPop.h"

#include "core/GameDM.h"
#include "core/ParamLoader.h"
#include "core/TransScenes.h"
#include "framework/QXUI.h"
#include "main/ParticleController.h"
#include "story/Unlocks.h"

#include <utility>

using namespace engine;

namespace {

constexpr int Z_MENU = 1;
constexpr float FIRST_ROW_Y = 825;
constexpr float ROW_STEP = 120;
constexpr float BADGE_X = 60;

// Which entries follow the normal endings: one for all the endings of a heroine, and one for all of both.
constexpr bool HAS_SPECIAL_ENTRY_A = false;
constexpr bool HAS_SPECIAL_ENTRY_B = false;
constexpr bool HAS_FINAL_ENTRY = true;

}

bool MemoryPop::init() {
    initModal(FRAME_LARGE);
    initMenu();
    return true;
}

std::vector<MemoryPop::ButtonType> MemoryPop::getBtnTypeList() {
    std::vector<ButtonType> entries;
    appendEntries(entries, CharaType::A, HAS_SPECIAL_ENTRY_A);
    appendEntries(entries, CharaType::B, HAS_SPECIAL_ENTRY_B);
    if (HAS_FINAL_ENTRY)
        entries.push_back(
            {CharaType::A, finalEndingOf(CharaType::A), isFinalEndingUnlocked(), NewMark(save::NEW_REAL_MEMORY)});
    return entries;
}

void MemoryPop::appendEntries(std::vector<ButtonType>& entries, CharaType chara, bool withSpecial) {
    const auto append = [&](int ending, bool unlocked) {
        entries.push_back({chara, ending, unlocked, NewMark(save::NEW_MEMORY.of(chara), ending - 1)});
    };
    for (int ending = 1; ending <= GameDM::getMaxExStage(chara); ++ending)
        append(ending, gdm()->isCharaComplete(chara, ending - 1));
    if (withSpecial)
        append(finalEndingOf(chara), areAllEndingsCleared(chara));
}

void MemoryPop::initMenu() {
    addCloseButton(Z_MENU);
    addRow(0, text(Text::OpeningTitle), NewMark(save::NEW_OPENING_MEMORY), [] { gts()->toOpeningSceneFromList(); });
    for (int index = 0; const ButtonType& entry : getBtnTypeList()) {
        const std::string title = entry.unlocked ? text(Text::FirstEndingTitle + index) : TXT_LIST_NO_TITLE;
        const auto replay = [entry] { gts()->toEndingSceneFromList(entry.chara, entry.ending); };
        addRow(++index, title, entry.mark, replay)->setEnabled(entry.unlocked);
    }
}

Button* MemoryPop::addRow(int row, const std::string& title, const NewMark& mark, std::function<void()> replay) {
    const float y = FIRST_ROW_Y - static_cast<float>(row) * ROW_STEP;
    Button* button = addToFrame(QXUI::createButtonLarge({frameCenterX(), y}, title), Z_MENU);
    Sprite* badge = addToFrame(NewMark::createBadge({BADGE_X, y}), Z_MENU);
    badge->setVisible(mark.isSet());
    onTapWithSparks(button, [this, badge, mark, replay = std::move(replay)] {
        if (std::exchange(sceneChangeStarted_, true))
            return;
        startClosePopup();
        badge->setVisible(false);
        mark.clear();
        replay();
    });
    return button;
}
