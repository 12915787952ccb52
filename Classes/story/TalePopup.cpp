/*
 * Sets up a small popup with a text and a next button, which turns the pages through the virtual
 * `setPage` and calls `finishTale` from the last one.
 */
#include "story/TalePopup.h"

#include "config/Layout.h"
#include "core/ParamLoader.h"
#include "framework/QXUI.h"

using namespace engine;

namespace {

constexpr int Z_BUTTON = 1;
constexpr int Z_TEXT = 10;
constexpr Vec2 BUTTON_POSITION{460, 45};
constexpr Vec2 TEXT_OFFSET{-10, 10 + H_GAP_STORY_TXT};
constexpr LabelStyle TEXT_STYLE{
    .size = 30, .box = {490, 250}, .align = TextHAlignment::Left, .verticalAlign = TextVAlignment::Top};

}

void TalePopup::initTale(std::vector<std::string> pages, VoicePlayer voice) {
    initModal(FRAME_SMALL);
    Label* label = addToFrame(QXUI::createLabel("", frameSize().center() + TEXT_OFFSET, TEXT_STYLE), Z_TEXT);
    // Must come before any use of `setPage` or `narration()`, which read the optional without a
    // test.
    narration_.emplace(std::move(pages), std::move(voice), label);
    nextButton_ = addCornerButton(text(Text::Next));
    onTap(nextButton_, [this] { nextButtonTouched(); });
}

Button* TalePopup::addCornerButton(const std::string& title) {
    return addToFrame(QXUI::createButtonSmall(BUTTON_POSITION, title), Z_BUTTON);
}

// Clears no voices itself, unlike `TaleLayer`; that is left to the subclass's `finishTale`.
void TalePopup::nextButtonTouched() {
    if (narration_->isLastPage())
        finishTale();
    else
        setPage(narration_->getPage() + 1);
}
