/*
 * Builds the gallery as a column of buttons, with the opening in row 0 and the entries of
 * `getBtnTypeList` below it. An entry's index settles its row, its title and the tag of its NEW
 * badge, so the order of the list matters. `addRow` wraps each replay so that the first tap on any
 * row closes the popup and changes the scene, and later taps do nothing. A tap also clears the
 * row's mark before the scene changes.
 */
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
constexpr int TAG_CLOSE = 0;
/// Of the opening's row; those of the endings follow.
constexpr int TAG_FIRST_ROW = 1;
/// The opening's row, at the top.
constexpr int OPENING_ROW = 0;
// Row buttons take the tags from 1 up, so they stay below the badge tags for six rows at most.
// Badges are looked up by tag, so the two ranges must not meet.
constexpr int TAG_OPENING_NEW = 7;
constexpr int TAG_FIRST_ENDING_NEW = 8;
constexpr float FIRST_ROW_Y = 825;
constexpr float ROW_STEP = 120;
constexpr float BADGE_X = 60;

float rowY(int row) {
    // Rows go downwards: row 2 lies at 825 - 2 * 120 = 585.
    return FIRST_ROW_Y - static_cast<float>(row) * ROW_STEP;
}

// Which entries follow the normal endings: one for all the endings of a heroine, and one for all of both.
constexpr bool HAS_SPECIAL_ENTRY_A = false;
constexpr bool HAS_SPECIAL_ENTRY_B = false;
constexpr bool HAS_FINAL_ENTRY = true;

}

bool MemoryPop::init() {
    initPopup();
    initMenu();
    return true;
}

void MemoryPop::initPopup() {
    initModal(FRAME_LARGE);
}

std::vector<MemoryPop::ButtonType> MemoryPop::getBtnTypeList() {
    std::vector<ButtonType> entries;
    appendEntries(entries, CharaType::A, HAS_SPECIAL_ENTRY_A);
    appendEntries(entries, CharaType::B, HAS_SPECIAL_ENTRY_B);
    // This entry needs the endings of both heroines, but is replayed as one of A's, under the
    // number after her normal endings: 4 if she has 3.
    if (HAS_FINAL_ENTRY)
        entries.push_back(
            {CharaType::A, finalEndingOf(CharaType::A), isFinalEndingUnlocked(), NewMark(save::NEW_REAL_MEMORY)});
    return entries;
}

void MemoryPop::appendEntries(std::vector<ButtonType>& entries, CharaType chara, bool withSpecial) {
    const auto append = [&](int ending, bool unlocked) {
        entries.push_back({chara, ending, unlocked, NewMark(save::NEW_MEMORY.of(chara), ending - 1)});
    };
    // Endings count from 1, while the completion index and the mark's bit count from 0, so ending
    // 1 asks for index 0 and bit 0. A heroine without endings adds nothing here.
    for (int ending = 1; ending <= GameDM::getMaxExStage(chara); ++ending)
        append(ending, gdm()->isCharaComplete(chara, ending - 1));
    if (withSpecial)
        append(finalEndingOf(chara), areAllEndingsCleared(chara));
}

void MemoryPop::initMenu() {
    addCloseButton(Z_MENU, TAG_CLOSE);
    const Vec2 openingMark{BADGE_X, rowY(OPENING_ROW)};
    addRow(OPENING_ROW, text(Text::OpeningTitle), [this, openingMark] {
        setOpeningIconNewVisible(openingMark, true);
        gts()->toOpeningSceneFromList();
    });
    setOpeningIconNewVisible(openingMark, false);

    const std::vector<ButtonType> entries = getBtnTypeList();
    for (int index = 0; index < static_cast<int>(entries.size()); ++index) {
        const ButtonType& entry = entries[static_cast<std::size_t>(index)];
        const int row = OPENING_ROW + 1 + index;
        const Vec2 mark{BADGE_X, rowY(row)};
        // A locked entry shows a placeholder but still uses up its index, so the titles after it
        // do not shift.
        const std::string title = entry.unlocked ? text(Text::FirstEndingTitle + index) : TXT_LIST_NO_TITLE;
        // The entry is captured by value, because `entries` is gone by the time the button is
        // tapped.
        addRow(row, title, [this, index, mark, entry] {
            setEndingIconNewVisible(index, mark, entry, true);
            gts()->toEndingSceneFromList(entry.chara, entry.ending);
        })->setEnabled(entry.unlocked);
        setEndingIconNewVisible(index, mark, entry, false);
    }
}

Button* MemoryPop::addRow(int row, const std::string& title, std::function<void()> replay) {
    Button* button =
        addToFrame(QXUI::createButtonLarge({frameCenterX(), rowY(row)}, title), Z_MENU, TAG_FIRST_ROW + row);
    onTapWithSparks(button, [this, replay = std::move(replay)] {
        // The first tap reads false and leaves true behind, so a second tap, on this row or
        // another, stops here. The flag is shared by all rows.
        if (std::exchange(sceneChangeStarted_, true))
            return;
        startClosePopup();
        replay();
    });
    return button;
}

void MemoryPop::setOpeningIconNewVisible(Vec2 position, bool tapped) {
    setIconNewVisible(NewMark(save::NEW_OPENING_MEMORY), TAG_OPENING_NEW, position, tapped);
}

void MemoryPop::setEndingIconNewVisible(int index, Vec2 position, const ButtonType& entry, bool tapped) {
    setIconNewVisible(entry.mark, TAG_FIRST_ENDING_NEW + index, position, tapped);
}

// Runs for a row once at set-up, to make the badge, and again on a tap, to hide it and clear the
// mark.
void MemoryPop::setIconNewVisible(const NewMark& mark, int tag, Vec2 position, bool tapped) {
    // An unset mark gets no badge at all, and a tap on its row has nothing to clear.
    if (!mark.isSet())
        return;
    // The tap finds the badge made at set-up by its tag instead of adding a second one.
    Node* badge = getPopup()->getChildByTag<Node>(tag);
    if (badge == nullptr)
        badge = addToFrame(NewMark::createBadge(position), Z_MENU, tag);
    if (tapped) {
        badge->setVisible(false);
        mark.clear();
    }
}
