/*
 * Shows help pictures with their texts as pages to leaf through, with arrows at the sides and a
 * close button on the last page. Arrows and swipes both move the page view, whose callbacks hide
 * the buttons while a page moves and bring back the fitting ones once it has turned. The popup is
 * built by init(bool), whose flag is kept untouched and handed to the close listener at the end.
 */
#include "core/HelpPop.h"

#include "core/Languages.h"
#include "core/ParamLoader.h"
#include "engine/Services.h"
#include "engine/base/Log.h"
#include "framework/QXPageView.h"
#include "framework/QXUI.h"
#include "framework/QXUtil.h"

using namespace engine;

namespace {
constexpr int TAG_SHADE = 0;
constexpr int TAG_LEFT = 1;
constexpr int TAG_RIGHT = 2;
constexpr int TAG_CLOSE = 3;
constexpr int TAG_PAGES = 4;
constexpr int Z_SHADE = 1;
constexpr int Z_PICTURE = 1;
constexpr int Z_PAGES = 10;
constexpr int Z_DOTS = 30;
constexpr int Z_BUTTONS = 50;

// From the centre of the screen.
constexpr float ARROW_X = 293;
constexpr Vec2 CLOSE_OFFSET{290, 449};
constexpr Vec2 DOTS_OFFSET{0, -438};

constexpr float DOT_SPACING = 30;
constexpr float TURN_THRESHOLD = 160;
/// The picture table ends in entries that are not pages.
constexpr int SPARE_PICTURES = 2;

constexpr Vec2 TEXT_POSITION{300, 137};
constexpr Size TEXT_BOX{574, 244};
constexpr float FONT_SIZE = 22;
constexpr float FONT_SIZE_LATIN = 20;

bool usesLatinScript(Language language) {
    using enum LOCALIZE_LANG;
    return language == English || language == French || language == Italian || language == Spanish;
}

Label* createPageText(const std::string& words) {
    return QXUI::createLabel(words, TEXT_POSITION,
                             {.size = usesLatinScript(getLocaLizedLanguageWithDB()) ? FONT_SIZE_LATIN : FONT_SIZE,
                              .color = COLOR_HELP_TEXT,
                              .box = TEXT_BOX,
                              .align = TextHAlignment::Left,
                              .verticalAlign = TextVAlignment::Top});
}
}

bool HelpPop::init() {
    addInputListener({.began = [](const Touch&) { return true; }});
    return true;
}

// The order matters: setBtnVisible asks the page view for its pages and touches the close button,
// so both must exist by then.
void HelpPop::init(bool flag) {
    closeFlag_ = flag;
    addChild(QXUI::createColorLayerFull(COLOR_POPUP_SHADE), Z_SHADE, TAG_SHADE);
    initPageView();
    initButtons();
    setBtnVisible(true);
}

void HelpPop::initPageView() {
    pageView_ = QXPageView::create();
    pageView_->setContentSize(visibleSize());
    pageView_->setTurnThreshold(TURN_THRESHOLD);
    addChild(pageView_, Z_PAGES, TAG_PAGES);
    initPages();

    // Any event of the page view hides the buttons, whatever its type.
    pageView_->addJqEventListener([this](Ref*, QXPageView::QXEventType) { pageviewCallBackMoving(); });
    pageView_->setOnTurned([this] { pageviewCallBackEnd(); });
    const Vec2 dots = fromCenter(DOTS_OFFSET);
    pageView_->initPageGuide(0, "on.png", "off.png", dots.x, dots.y, DOT_SPACING, Z_DOTS);
}

void HelpPop::initPages() {
    const ParamLoader::Texts pictures = ParamLoader::getHelpImage();
    const ParamLoader::Texts texts = ParamLoader::getHelpText();
    // A table of 8 pictures gives 6 pages. The signed size matters for a short table: 1 entry
    // gives -1 and no page, where an unsigned size would wrap round to a huge count.
    for (int page = 0; page < std::ssize(pictures) - SPARE_PICTURES; ++page) {
        Sprite* picture = QXUI::createSprite(QXUtil::pictureFile(pictures[page]), fromCenter());
        if (page < std::ssize(texts))
            picture->addChild(createPageText(texts[page]));
        pageView_->addPage()->addChild(picture, Z_PICTURE);
    }
}

void HelpPop::initButtons() {
    arrows_.addTo(this, {fromCenter({-ARROW_X, 0}), fromCenter({ARROW_X, 0}), Z_BUTTONS, TAG_LEFT, TAG_RIGHT},
                  [this](int step) { turnPage(step); });
    closeButton_ = QXUI::createButtonPopClose(fromCenter(CLOSE_OFFSET));
    onTap(closeButton_, [this] { close(); });
    addChild(closeButton_, Z_BUTTONS, TAG_CLOSE);
}

void HelpPop::setBtnVisible(bool show) {
    const int page = pageView_->getCurrentPage();
    if (show)
        arrows_.showFor(page, pageView_->getPageCount());
    else
        arrows_.hide();
    // Of 6 pages, only index 5 shows the close button. With no pages the limit is -1, so index 0
    // still passes and the popup can be closed.
    closeButton_->setVisible(show && page >= pageView_->getPageCount() - 1);
}

// Hiding the buttons first keeps an arrow from being tapped again during the scroll;
// pageviewCallBackEnd shows them again. The target page is not checked here, so the step relies on
// showFor offering only arrows that lead somewhere.
void HelpPop::turnPage(int step) {
    setBtnVisible(false);
    pageView_->scrollToPage(pageView_->getCurrentPage() + step);
}

void HelpPop::pageviewCallBackMoving() {
    setBtnVisible(false);
}

void HelpPop::pageviewCallBackEnd() {
    logDebug("Helpページ:[%d]", pageView_->getCurrentPage());
    setBtnVisible(true);
    pageView_->updatePageGuide(pageView_->getCurrentPage());
}

// The listener is called while the popup is still in the scene. Removal comes last because it may
// release the popup, after which no member may be used.
void HelpPop::close() {
    if (closeListener_)
        closeListener_(this, closeFlag_);
    removeFromParent();
}
