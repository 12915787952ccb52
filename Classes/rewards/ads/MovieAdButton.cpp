/*
 * Gives the waiting button its place, its save entry, its timer and the length of its wait. A tap
 * only posts an event and does not lock the button; the wait begins when a second event comes back
 * and runs `movieStarted`.
 */
#include "rewards/ads/MovieAdButton.h"

#include "config/Constants.h"
#include "config/Events.h"
#include "core/SaveKeys.h"
#include "engine/Services.h"
#include "engine/input/EventDispatcher.h"
#include "framework/QXUI.h"

using namespace engine;

namespace {
constexpr Vec2 OFFSET{235, -248};
constexpr int Z_BUTTON = 1;
constexpr LabelStyle LABEL{.size = 16, .color = COLOR_MOVIE_AD_TEXT, .box = {95, 50}};
}

MovieAdButton::MovieAdButton() : WaitingMovieButton(save::MOVIE_AD_01, QXTIMER_NO_MOVIE_MAIN, SEC_WAIT_MOVIEAD01) {}

bool MovieAdButton::init() {
    Button* button = QXUI::createButtonMovieAd(fromCenter(OFFSET));
    onTap(button, [] { events().post(CUSTOM_EVENT_SHOW_MOVIEADPOP_FROM_BUTTON); });
    initButton(button, Z_BUTTON, QXUI::createLabel("", button->getPosition(), LABEL));
    events().listen(CUSTOM_EVENT_MOVIEAD_ENABLED_TO_BUTTON, this, [this](const Value&) { movieStarted(); });
    return true;
}
