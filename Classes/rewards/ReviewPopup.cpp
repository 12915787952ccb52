/*
 * Shows a request for a review with two buttons and carries out the player's choice. Creation
 * makes only an empty modal popup; setChara must follow, as it builds the frame, the buttons and
 * the speech. Both buttons lead to answer, which records a yes, opens the store, tells the
 * listener and closes the popup.
 */
#include "rewards/ReviewPopup.h"

#include "config/Settings.h"
#include "core/GameDM.h"
#include "core/ParamLoader.h"
#include "framework/QXUI.h"
#include "rewards/InfoSpeech.h"
#include "rewards/StoreLinks.h"

using namespace engine;

namespace {

constexpr int TAG_REVIEW = 1;
constexpr int TAG_LATER = 2;
constexpr int Z_BUTTONS = 1;
constexpr float REVIEW_Y = 257;
constexpr float LATER_Y = 119;
constexpr float REQUEST_FONT_SIZE = 26;

}

bool ReviewPopup::init() {
    QXBasePopup::init(ModalType::Modal);
    return true;
}

void ReviewPopup::setChara(CharaType chara) {
    // Stored first, since initContents reads it to choose who speaks.
    chara_ = chara;
    initPopup();
    initMenu();
    initContents();
}

void ReviewPopup::setDBNeverShow() {
    gdm()->setAppReviewStatus(WQ_SERVER_STATUS_END);
    gdm()->saveMainData();
}

// The game's own page passes the host check by matching itself, so this opens it whenever the
// address can be parsed.
void ReviewPopup::sendStore() {
    openIfStoreLink(URL_ANDROID_STORE);
}

void ReviewPopup::initPopup() {
    setBackLayerColor(COLOR_POPUP_SHADE);
    setPopup(FRAME_MEDIUM, false, ShowType::PopIn);
}

void ReviewPopup::initMenu() {
    Button* review = QXUI::createButtonLarge({frameCenterX(), REVIEW_Y}, text(Text::WriteReview));
    onTap(addToFrame(review, Z_BUTTONS, TAG_REVIEW), [this] { answer(true); });
    Button* later = QXUI::createButtonLarge({frameCenterX(), LATER_Y}, text(Text::ReviewLater));
    onTap(addToFrame(later, Z_BUTTONS, TAG_LATER), [this] { answer(false); });
}

void ReviewPopup::initContents() {
    const InfoSpeech request{.chara = chara_,
                             .text = text(Text::ReviewRequest),
                             .fontSize = REQUEST_FONT_SIZE,
                             .textWidth = InfoSpeech::NARROW_TEXT};
    request.addTo(*this);
}

void ReviewPopup::answer(bool reviewed) {
    // The flag is set by the first tap, so a second one during the closing neither opens the store
    // nor calls the listener again.
    if (std::exchange(answered_, true))
        return;
    if (reviewed) {
        // The refusal of further requests is saved before the store takes the player out of the
        // game.
        setDBNeverShow();
        sendStore();
    }
    if (answerListener_)
        answerListener_(this, reviewed);
    startClosePopup();
}
