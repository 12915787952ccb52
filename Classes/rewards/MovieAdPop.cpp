/*
 * Builds the question with its message, warning and two buttons, and keeps a flag that others read
 * through canTap(). A tap on the watch button only clears that flag, and no video starts from
 * here. movieEnabled() sets it again, while closePopEvent() reports by event and closes the popup.
 */
#include "rewards/MovieAdPop.h"

#include "core/ParamLoader.h"
#include "engine/Services.h"
#include "engine/input/EventDispatcher.h"
#include "engine/ports/Platform.h"
#include "framework/QXUI.h"

using namespace engine;

namespace {

constexpr int TAG_CLOSE = 0;
constexpr int TAG_WATCH = 1;
constexpr int TAG_MESSAGE = 2;
constexpr int TAG_WARNING = 3;
constexpr int Z_TEXTS = 10;
constexpr int Z_BUTTONS = 30;
constexpr float MESSAGE_Y = 240;
constexpr float WATCH_Y = 130;
constexpr float WARNING_Y = 62;
constexpr LabelStyle MESSAGE_STYLE{.size = 26, .box = {500, 100}};
constexpr LabelStyle WARNING_STYLE{.size = 20, .color = COLOR_MOVIE_WARNING_TEXT, .box = {570, 60}};

}

bool MovieAdPop::init() {
    initModal(FRAME_SMALL);
    initMenu();
    initContents();
    return true;
}

void MovieAdPop::movieEnabled() {
    platform().showMessageBox("", text(Text::VideoUnavailable));
    canTap_ = true;
}

void MovieAdPop::closePopEvent() {
    // The name is read at this moment, so setEventName must have been called before, and the last
    // name set counts.
    events().post(eventName_);
    startClosePopup();
}

void MovieAdPop::initMenu() {
    Button* watch = QXUI::createButtonLarge({frameCenterX(), WATCH_Y}, text(Text::WatchVideo));
    // Further taps change nothing, since the flag is already false.
    watch->setOnRelease([this] { canTap_ = false; });
    addToFrame(watch, Z_BUTTONS, TAG_WATCH);
    // No handler is attached here, so closePopEvent() is not tied to this button.
    addCloseButton(Z_BUTTONS, TAG_CLOSE);
}

void MovieAdPop::initContents() {
    const float x = frameCenterX();
    addToFrame(QXUI::createLabel(text(Text::VideoOffer), {x, MESSAGE_Y}, MESSAGE_STYLE), Z_TEXTS, TAG_MESSAGE);
    addToFrame(QXUI::createLabel(text(Text::VideoWarning), {x, WARNING_Y}, WARNING_STYLE), Z_TEXTS, TAG_WARNING);
}
