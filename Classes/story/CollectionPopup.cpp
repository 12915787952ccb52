/*
 * Builds one page for each stage and keeps the title, NEW badge, arrows and page guide in step
 * with the page view. Derived classes supply the figures, texts and marks; figures and
 * descriptions are fetched while the pages are built, so what they need must be ready before
 * initCollection(). A drag hides the title and buttons, and once the pages rest
 * pageviewCallBackEnd() brings them back for the new page. Stages count from 1 and pages from 0.
 */
#include "story/CollectionPopup.h"

#include "core/GameDM.h"
#include "core/ParamLoader.h"
#include "engine/Services.h"
#include "engine/widgets/ScrollView.h"
#include "framework/QXPageView.h"
#include "framework/QXUI.h"
#include "story/NewMark.h"
#include "story/TitlePlate.h"
#include "story/Unlocks.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr int Z_TITLE = 5;
constexpr int Z_PAGES = 10;
constexpr int Z_BADGE = 20;
constexpr int Z_GUIDE = 25;
constexpr int Z_BUTTONS = 30;

constexpr Vec2 BADGE_POSITION{40, 900};
constexpr float ARROW_GAP = 266;
constexpr float ARROW_Y = 476;
constexpr float GUIDE_Y = 30;
constexpr float GUIDE_SPACING = 30;
constexpr float TURN_THRESHOLD = 160;
/// The width of the border that is painted on the frame.
constexpr float FRAME_BORDER = 16;

constexpr float NO_PICTURE_Y = 650;
constexpr float LOCKED_TEXT_Y = 300;
constexpr LabelStyle LOCKED_STYLE{.size = 40};

/// The middle of the description's top edge, from the middle of the frame's bottom edge.
constexpr Vec2 DESCRIPTION_OFFSET{20, 460};
constexpr Size DESCRIPTION_WINDOW{450, 400};
constexpr float DESCRIPTION_PADDING = 5;
constexpr LabelStyle DESCRIPTION_STYLE{.size = 26,
                                       .anchor = anchor::BOTTOM_LEFT,
                                       .box = {430, 0},
                                       .align = TextHAlignment::Left,
                                       .verticalAlign = TextVAlignment::Top};

/// A text that fits gets a view of its own height, without a bar.
ScrollView* createScrollText(const std::string& description, Vec2 top) {
    // The style's box has no height of its own, so the label's height is measured from its text
    // first and then fixed with the padding added.
    Label* label = QXUI::createLabel(description, {}, DESCRIPTION_STYLE);
    const Size size{DESCRIPTION_STYLE.box.width, label->getContentSize().height + DESCRIPTION_PADDING};
    label->setDimensions(size);

    auto* view = make<ScrollView>();
    view->setAnchor(anchor::TOP);
    view->setPosition(top);
    // A text 200 high gives a view of 205 without a bar. One of 600 gives a container of 605 that
    // scrolls in a window of 400, with a bar.
    view->setContentSize({DESCRIPTION_WINDOW.width, std::min(size.height, DESCRIPTION_WINDOW.height)});
    view->setScrollBarEnabled(size.height >= DESCRIPTION_WINDOW.height);
    view->setContainerSize(size);
    view->getContainer()->addChild(label);
    return view;
}

}

// The order matters: the pages depend on chara_, and the page view's callbacks use the title,
// badge, close button and arrows, so the page view comes last.
void CollectionPopup::initCollection(CharaType chara, float titleFontSize, Text lockedText) {
    chara_ = chara;
    initPopup();
    initContents(titleFontSize);
    initMenu();
    initPageView(lockedText);
}

void CollectionPopup::initPopup() {
    initModal(FRAME_LARGE);
}

void CollectionPopup::initContents(float titleFontSize) {
    title_ = addToFrame(make<TitlePlate>(frameCenterX(), titleFontSize), Z_TITLE);
    newBadge_ = addToFrame(NewMark::createBadge(BADGE_POSITION), Z_BADGE);
    newBadge_->setVisible(false);
}

void CollectionPopup::initMenu() {
    closeButton_ = addCloseButton(Z_BUTTONS);
    const PageArrows::Placement placement{
        .left = {frameCenterX() - ARROW_GAP, ARROW_Y}, .right = {frameCenterX() + ARROW_GAP, ARROW_Y}, .z = Z_BUTTONS};
    arrows_.addTo(getPopup(), placement,
                  [this](int step) { pageView_->scrollToPage(pageView_->getCurrentPage() + step); });
}

void CollectionPopup::initPageView(Text lockedText) {
    pageView_ = QXPageView::create();
    pageView_->setContentSize(visibleSize());
    pageView_->setTurnThreshold(TURN_THRESHOLD);
    pageView_->setOnTurned([this] { pageviewCallBackEnd(); });
    pageView_->addJqEventListener([this](Ref*, QXPageView::QXEventType) { pageviewCallBackMoving(); });
    addClippedToFrame(pageView_);

    // Locked stages get a page too, which keeps the page index equal to the stage less 1.
    for (int stage = 1; stage <= GameDM::getMaxAllStage(chara_); ++stage) {
        if (isStageUnlock(chara_, stage))
            fillOpenPage(pageView_->addPage(), stage);
        else
            fillLockedPage(pageView_->addPage(), lockedText);
    }
    // Stage 3 opens page 2. The scroll comes before the guide is made, so that the guide starts on
    // the right page.
    pageView_->scrollToPage(gdm()->getCharaStageNow(chara_) - 1);
    pageView_->initPageGuide(pageView_->getCurrentPage(), "on.png", "off.png", frameCenterX(), GUIDE_Y, GUIDE_SPACING,
                             Z_GUIDE);
}

/// The view is as wide as the screen, so its sliding pages would otherwise show over the frame's border and beyond.
void CollectionPopup::addClippedToFrame(Node* node) {
    Node* window = addToFrame(make<Node>(), Z_PAGES);
    window->setPosition({FRAME_BORDER, 0});
    window->setContentSize({frameSize().width - 2 * FRAME_BORDER, visibleSize().height});
    window->setClipsChildren(true);
    // Undoes the window's shift. The window starts 16 to the right and the view 16 to the left of
    // that, so positions on a page still match those in the frame.
    node->setPosition({-FRAME_BORDER, 0});
    window->addChild(node);
}

void CollectionPopup::fillOpenPage(Node* page, int stage) {
    page->addChild(createFigure(stage));
    page->addChild(createScrollText(getDescription(stage), Vec2{frameCenterX(), 0} + DESCRIPTION_OFFSET));
}

void CollectionPopup::fillLockedPage(Node* page, Text lockedText) const {
    page->addChild(QXUI::createLabel(TXT_LIST_NO_PICTURE, {frameCenterX(), NO_PICTURE_Y}, LOCKED_STYLE));
    page->addChild(QXUI::createLabel(text(lockedText), {frameCenterX(), LOCKED_TEXT_Y}, LOCKED_STYLE));
}

int CollectionPopup::currentStage() const {
    return pageView_->getCurrentPage() + 1;
}

void CollectionPopup::pageviewCallBackEnd() {
    setBtnVisible(true);
    setPage(currentStage());
    pageView_->updatePageGuide(pageView_->getCurrentPage());
}

void CollectionPopup::pageviewCallBackMoving() {
    setBtnVisible(false);
}

void CollectionPopup::setBtnVisible(bool visible) {
    if (visible)
        arrows_.showFor(pageView_->getCurrentPage(), pageView_->getPageCount());
    else
        arrows_.hide();
    closeButton_->setVisible(visible);
    // Only the label is hidden, so the plate behind it stays while the pages move.
    title_->getLabel()->setVisible(visible);
}

/// The badge stays until the next turn.
void CollectionPopup::setPage(int stage) {
    // getTitle() may be asked about unlocked stages only, so a locked one takes the fixed text.
    title_->getLabel()->setText(isStageUnlock(chara_, stage) ? getTitle(stage) : TXT_LIST_NO_TITLE);
    const NewMark mark = getNewMark(stage);
    // The mark is read before it is cleared; the other way round the badge would not appear.
    // Clearing does not touch the badge.
    newBadge_->setVisible(mark.isSet());
    mark.clear();
}
