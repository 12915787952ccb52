/*
 * Runs a tale page by page for its subclasses, with `Narration` keeping the current page.
 * `initTale` makes the label, the narration and the buttons before it shows page 1, since
 * `setPage` uses them all. The buttons go through the virtual `setPage`, so a subclass can add to
 * each page. Next on the last page clears the voices and then calls `finishTale`.
 */
#include "story/TaleLayer.h"

#include "core/ParamLoader.h"
#include "framework/QXUI.h"
#include "framework/QXUtil.h"

using namespace engine;

namespace {

constexpr int Z_BACKDROP = 1;
constexpr int Z_TEXT = 20;
constexpr int Z_BUTTONS = 30;
constexpr Vec2 BUTTON_OFFSET{200, 0};

}

bool TaleLayer::init() {
    setAndroidkeyControll();
    return true;
}

Sprite* TaleLayer::initBackLayer(const std::string& background, int z) {
    setBackdrop(NO_TAG, Z_BACKDROP);
    return setBackLayer(QXUtil::pictureFile(background), NO_TAG, z);
}

void TaleLayer::initTale(std::vector<std::string> pages, VoicePlayer voice, const Placement& placement) {
    placement.parent->addChild(placement.label, Z_TEXT);
    narration_.emplace(std::move(pages), std::move(voice), placement.label);
    initMenu(placement);
    setPage(1);
}

void TaleLayer::initMenu(const Placement& placement) {
    // Next stands 200 to the right of the given point, and back 200 to the left.
    nextButton_ = QXUI::createButtonSmall(placement.buttons + BUTTON_OFFSET, text(Text::Next));
    onTap(nextButton_, [this] { nextButtonTouched(); });
    placement.parent->addChild(nextButton_, Z_BUTTONS);

    backButton_ = QXUI::createButtonSmall(placement.buttons - BUTTON_OFFSET, text(Text::Back));
    onTap(backButton_, [this] { setPage(narration_->getPage() - 1); });
    placement.parent->addChild(backButton_, Z_BUTTONS);
}

void TaleLayer::setPage(int page) {
    narration_->setPage(page);
    setBtnVisible(true);
}

void TaleLayer::setBtnVisible(bool visible) {
    nextButton_->setVisible(visible);
    // Page 1 hides the back button, which would otherwise ask for page 0.
    backButton_->setVisible(visible && narration_->getPage() > 1);
}

void TaleLayer::nextButtonTouched() {
    if (!narration_->isLastPage())
        return setPage(narration_->getPage() + 1);
    narration_->clearVoiceChache();
    finishTale();
}
