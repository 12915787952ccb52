/*
 * Shows the shop's video button with a label that switches between the ready text and a countdown.
 * WaitingMovieButton supplies the availability and the timer, and this class adds the look, the
 * tap and the shop's events. A tap only asks for the video popup; the event that closes the shop
 * is posted when a video starts.
 */
#include "rewards/shop/ShopMovieAdButton.h"

#include "config/Constants.h"
#include "config/Events.h"
#include "config/Switches.h"
#include "core/ParamLoader.h"
#include "core/SaveKeys.h"
#include "engine/Services.h"
#include "engine/input/EventDispatcher.h"
#include "engine/ports/Platform.h"
#include "framework/QXUI.h"
#include "framework/QXUtil.h"
#include "main/ParticleController.h"

using namespace engine;

namespace {
constexpr Vec2 BUTTON_POSITION{482, 708};
constexpr int Z_BUTTON = 10;
constexpr Vec2 LABEL_POSITION{320, 732};
constexpr LabelStyle LABEL{
    .size = 24, .box = {280, 130}, .align = TextHAlignment::Left, .verticalAlign = TextVAlignment::Top};
constexpr float PULSE_SECONDS = 0.5F;
constexpr float PULSE_SCALE = 0.9F;
}

ShopMovieAdButton::ShopMovieAdButton()
    : WaitingMovieButton(save::MOVIE_AD_03, QXTIMER_NO_MOVIE_SHOP,
                         DEBUG_MOVIE_TIME ? SEC_WAIT_MOVIEAD03_DEBUG : SEC_WAIT_MOVIEAD03) {}

bool ShopMovieAdButton::init() {
    Button* button = QXUI::createButtonMovieSmall(BUTTON_POSITION, text(Text::ShopWatchVideo));
    button->setOnRelease([this] { movieButtonTapped(); });
    initButton(button, Z_BUTTON, QXUI::createLabel("", LABEL_POSITION, LABEL));
    return true;
}

void ShopMovieAdButton::setMovieButtonEnabled(bool available) {
    WaitingMovieButton::setMovieButtonEnabled(available);
    // A pulse stopped midway would leave the button shrunk, and a second call would run two pulses
    // at once, so both the action and the scale are reset first.
    getButton()->stopAllActions();
    getButton()->setScale(1);
    if (!available) {
        showWait(getWaitSeconds());
        return;
    }
    getLabel()->setText(text(Text::ShopVideoReady));
    // One beat takes a second: half of it down to 0.9 and half back to 1.
    getButton()->runAction(
        act::forever(act::sequence({act::scaleTo(PULSE_SECONDS, PULSE_SCALE), act::scaleTo(PULSE_SECONDS, 1)})));
}

void ShopMovieAdButton::setMenuEnabledFromWithOut(bool enabled) {
    // Enabling the menu must not offer a video whose wait is still running, so the stored state
    // has to agree.
    setMovieButtonEnabled(enabled && isStoredAsAvailable());
}

void ShopMovieAdButton::movieStarted() {
    WaitingMovieButton::movieStarted();
    events().post(CUSTOM_EVENT_SHOP_STARTMOVIEAD);
}

void ShopMovieAdButton::movieEnabled() {
    platform().showMessageBox("", text(Text::VideoUnavailable));
    QXUI::buttonSetEnable(getButton(), true);
}

void ShopMovieAdButton::timerCountCallback(int secondsLeft) {
    // A tick that comes while a video is available must not overwrite the ready text.
    if (!isAvailable())
        showWait(secondsLeft);
}

void ShopMovieAdButton::movieButtonTapped() {
    ParticleController::tapIcon(this, BUTTON_POSITION);
    events().post(CUSTOM_EVENT_SHOP_SHOWMOVIEADPOP);
}

void ShopMovieAdButton::showWait(int seconds) {
    getLabel()->setText(text(Text::ShopVideoWait) + " " + QXUtil::formatTime01(seconds));
}
