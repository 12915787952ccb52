/*
 * Fills the offer popup with a speech, a warning, a countdown and two buttons. It is built in two
 * steps: init() makes the frame, and init(chara, look) then adds the contents to it. The close
 * button declines through answer(false), which closes the popup, while the watch button leaves it
 * open.
 */
#include "rewards/InfoMoviePop.h"

#include "core/ParamLoader.h"
#include "framework/QXUI.h"
#include "main/ParticleController.h"
#include "rewards/InfoSpeech.h"

using namespace engine;

namespace {
constexpr int TAG_CLOSE = 0;
constexpr int TAG_WATCH = 1;
constexpr int TAG_WARNING = 3;
constexpr int TAG_COUNTER = 9;
constexpr int Z_BUTTONS = 30;
constexpr int Z_WARNING = 10;
constexpr float WATCH_Y = 135;
constexpr float WARNING_Y = 72;
constexpr LabelStyle WARNING{.size = 20, .color = COLOR_MOVIE_WARNING_TEXT, .box = {600, 60}};
}

bool InfoMoviePop::init() {
    initOffer();
    return true;
}

void InfoMoviePop::init(CharaType chara, int look) {
    initMenu();
    InfoSpeech{.chara = chara, .look = look, .text = text(Text::VideoOffer), .picture = "btn_info_item.png"}.addTo(
        *this);
    addToFrame(QXUI::createLabel(text(Text::VideoWarning), {frameCenterX(), WARNING_Y}, WARNING), Z_WARNING,
               TAG_WARNING);
    addCounter(TAG_COUNTER);
}

void InfoMoviePop::initMenu() {
    Button* watch = QXUI::createButtonLarge({frameCenterX(), WATCH_Y}, text(Text::WatchVideo));
    watch->setOnRelease([this] { watchTapped(); });
    addToFrame(watch, Z_BUTTONS, TAG_WATCH);
    onTap(addCloseButton(Z_BUTTONS, TAG_CLOSE), [this] { answer(false); });
}

void InfoMoviePop::watchTapped() {
    // Reads and clears the flag in one step: the first tap gets true and goes on, later ones get
    // false and leave.
    if (!std::exchange(watchArmed_, false))
        return;
    ParticleController::tapIcon(getPopup(), {frameCenterX(), WATCH_Y});
}
