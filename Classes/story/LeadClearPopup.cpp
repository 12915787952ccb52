/*
 * Lets the info character speak to the player after an ending, above one button that names the
 * next ending to raise and closes the popup.
 */
#include "story/LeadClearPopup.h"

#include "config/Layout.h"
#include "core/GameDM.h"
#include "core/ParamLoader.h"
#include "framework/QXUI.h"
#include "rewards/InfoSpeech.h"

using namespace engine;

namespace {

constexpr int Z_BUTTON = 30;
constexpr float BUTTON_Y = 165;

}

void LeadClearPopup::setChara(CharaType chara) {
    initModal(FRAME_MEDIUM);
    const InfoSpeech speech{.chara = chara,
                            .text = text(Text::LeadClear),
                            .fontSize = FONT_SIZE_LEAD_CLEAR_FUKIDASHI,
                            .textWidth = InfoSpeech::NARROW_TEXT};
    speech.addTo(*this);

    // One cleared ending offers the second, and any other count, such as 2, the third. The new
    // ending must be recorded before this.
    const Text title = gdm()->countClearedEndings(chara) == 1 ? Text::RaiseSecond : Text::RaiseThird;
    Button* button = addToFrame(QXUI::createButtonLarge({frameCenterX(), BUTTON_Y}, text(title)), Z_BUTTON);
    onTap(button, [this] { startClosePopup(); });
}
