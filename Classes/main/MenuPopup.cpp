/*
 * Turns taps in the menu into events for whoever opens the next screen or popup, so it needs no
 * pointer to the main layer.
 */
#include "main/MenuPopup.h"

#include "config/Events.h"
#include "core/AudioEngineYH.h"
#include "engine/Services.h"
#include "engine/input/EventDispatcher.h"
#include "engine/widgets/Button.h"

using namespace engine;

namespace {
constexpr int BUTTON_TAGS = 6;
}

bool MenuPopup::init() {
    initModal(FRAME_LARGE);
    return true;
}

void MenuPopup::setMenuEnabled(bool enabled) {
    // Tags run from 0 to 5. One with no button is skipped, so a partly filled or empty frame is
    // fine.
    for (int tag = 0; tag < BUTTON_TAGS; ++tag)
        if (auto* button = getPopup()->getChildByTag<Button>(tag))
            button->setEnabled(enabled);
}

void MenuPopup::closeButtonTapped() {
    gam()->seButton();
    startClosePopup();
}

void MenuPopup::listButtonTapped() {
    constexpr bool FROM_STORY = false;
    handOver(CUSTOM_EVENT_POP_LIST_OPEN, FROM_STORY);
}

void MenuPopup::memoryButtonTapped() {
    handOver(CUSTOM_EVENT_POP_MEMORY_OPEN);
}

void MenuPopup::helpButtonTapped() {
    handOver(CUSTOM_EVENT_POP_HELP_OPEN);
}

void MenuPopup::seriesButtonTapped() {
    gam()->seButton();
    // Unlike `handOver`, this leaves the popup open.
    events().post(CUSTOM_EVENT_TRANS_WEBSCENE);
}

void MenuPopup::reviewButtonTapped() {
    gam()->seButton();
}

void MenuPopup::handOver(const char* event, const Value& payload) {
    gam()->seButton();
    // The event is posted before this popup begins to end.
    events().post(event, payload);
    endClosePopup();
}
