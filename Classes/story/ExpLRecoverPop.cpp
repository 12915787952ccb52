/*
 * Offers two ways to refill the special food, and both go through beginRefill, which turns a press
 * away when the stock is full or a refill has already begun. The items way pays here and leaves
 * the refill itself to a listener of the posted event. The video way starts the cooldown, sends
 * the video command and closes the popup. movieEnabled arms the popup again when no video came.
 */
#include "story/ExpLRecoverPop.h"

#include "config/Events.h"
#include "config/Layout.h"
#include "core/GameDM.h"
#include "core/ParamLoader.h"
#include "engine/Services.h"
#include "engine/input/EventDispatcher.h"
#include "engine/ports/Platform.h"
#include "framework/QXUI.h"
#include "framework/QXUtil.h"
#include "main/ParticleController.h"
#include "rewards/InfoSpeech.h"
#include "rewards/Vrkmanager.h"
#include "story/EndExpLRecoverPop.h"

#include <utility>

using namespace engine;

namespace {

constexpr int Z_WAIT_LABEL = 1;
constexpr int Z_BUTTONS = 30;
constexpr int Z_WARNING = 100;
constexpr float ITEMS_Y = 261;
constexpr float MOVIE_Y = 133;
constexpr LabelStyle WAIT_STYLE{.size = SIZE_BTN_FONT_SMALL, .color = WHITE};

bool hasEnoughItems() {
    return gdm()->getItemBonusStage() >= ITEM_NUM_RECOVERY_EXP_L;
}

}

void ExpLRecoverPop::init(CharaType chara, bool) {
    chara_ = chara;
    initModal(FRAME_MEDIUM);
    initMenu();
    initContents();
}

void ExpLRecoverPop::initMenu() {
    addCloseButton(Z_BUTTONS);
    itemsButton_ = QXUI::createButtonBuyLarge({frameCenterX(), ITEMS_Y}, text(Text::RefillWithItems));
    // Judged once, as the popup is built; recoverExpLItem counts again before it takes anything.
    itemsButton_->setEnabled(hasEnoughItems());
    onTap(addToFrame(itemsButton_, Z_BUTTONS), [this] { useItemsButtonTouched(); });
    initMovieButton();
}

void ExpLRecoverPop::initMovieButton() {
    movieButton_ = QXUI::createButtonMovieLarge({frameCenterX(), MOVIE_Y}, text(Text::RefillWithVideo));
    onTap(addToFrame(movieButton_, Z_BUTTONS), [this] { movieButtonTouched(); });
    waitLabel_ = QXUI::createLabel("", movieButton_->getContentSize().center(), WAIT_STYLE);
    movieButton_->addChild(waitLabel_, Z_WAIT_LABEL);
    // The label has to exist by now, since enabling the button hides it.
    setMovieButtonEnabled(true);
    Vrkmanager::getInstance()->guardExpButton(movieButton_);
}

void ExpLRecoverPop::initContents() {
    InfoSpeech{.chara = chara_, .text = text(Text::RefillOffer), .picture = "main_ui_EXP_upA.png"}.addTo(*this);
}

// Enabling hides the countdown. Disabling leaves the label as it is, and the next setWailMovieTime
// fills and shows it.
void ExpLRecoverPop::setMovieButtonEnabled(bool enabled) {
    videoAvailable_ = enabled;
    if (enabled)
        waitLabel_->setVisible(false);
    QXUI::buttonSetEnableManual(movieButton_, enabled);
}

// Ignored while the button is available, so a late tick cannot bring the countdown back, and
// before the label has been made.
void ExpLRecoverPop::setWailMovieTime(int seconds) {
    if (videoAvailable_ || waitLabel_ == nullptr)
        return;
    waitLabel_->setText(QXUtil::formatTime01(seconds));
    waitLabel_->setVisible(true);
}

void ExpLRecoverPop::movieEnabled() {
    platform().showMessageBox("", text(Text::VideoUnavailable));
    armed_ = true;
}

/// The close listener is not told: play resumes when the popup that follows is closed.
void ExpLRecoverPop::useItemsButtonTouched() {
    if (!beginRefill(itemsButton_))
        return;
    recoverExpLItem();
    removeFromParent();
}

void ExpLRecoverPop::movieButtonTouched() {
    if (!beginRefill(movieButton_))
        return;
    Vrkmanager* manager = Vrkmanager::getInstance();
    manager->isExpCounting = true;
    manager->SetExpCD();
    Vrkmanager::VrkManagerCallJni(COMMAND_VIDEO_EXP);
    startClosePopup();
}

// The full stock is checked first, so that the warning does not use up the one refill: after it,
// armed_ is still true. The exchange reads and clears the flag in one step, so of two quick
// presses the first gets true and the second false, whichever buttons they hit.
bool ExpLRecoverPop::beginRefill(const Button* button) {
    if (isExpLCountFull()) {
        showWarningExpLFull();
        return false;
    }
    if (!std::exchange(armed_, false))
        return false;
    ParticleController::tapIcon(getPopup(), button->getPosition());
    return true;
}

bool ExpLRecoverPop::isExpLCountFull() const {
    return gdm()->getFoodSpecial(chara_) >= MAX_FOOD_SPECIAL;
}

// Added to the popup itself, which stays open beneath the warning.
void ExpLRecoverPop::showWarningExpLFull() {
    auto* warning = EndExpLRecoverPop::create();
    warning->init(EndExpLRecoverPop::Kind::AlreadyFull);
    addChild(warning, Z_WARNING);
    warning->startShowPopup();
}

// With too few items the shop is asked for and nothing is taken. Otherwise the price is taken
// before the events go out, so that listeners read the lowered count.
void ExpLRecoverPop::recoverExpLItem() {
    if (!hasEnoughItems())
        return events().post(CUSTOM_EVENT_POP_SHOP_OPEN);
    // The main screen refills the stock as it hears of it, and writes the items and the stock at once.
    gdm()->addItemBonusStage(-ITEM_NUM_RECOVERY_EXP_L);
    events().post(CUSTOM_EVENT_MENU_ITEM_BALOON_ACTION);
    events().post(CUSTOM_EVENT_EXPL_RECOVER_ALL_ITEM);
}
