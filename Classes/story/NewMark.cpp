/*
 * Reads and clears a saved mark, which is either one bit of a number or the whole number, set when
 * above 0.
 */
#include "story/NewMark.h"

#include "config/Events.h"
#include "core/GameDM.h"
#include "engine/Services.h"
#include "engine/input/EventDispatcher.h"
#include "framework/QXUI.h"

using namespace engine;

Sprite* NewMark::createBadge(Vec2 position) {
    return QXUI::createSprite("main_ui_new.png", position);
}

bool NewMark::isSet() const {
    const int value = gdm()->get(key_);
    return bit_ ? GameDM::checkBitFlag(value, *bit_) : value > 0;
}

void NewMark::clear() const {
    if (!isSet())
        return;
    // The other bits stay: clearing bit 0 of 3 leaves 2.
    gdm()->set(key_, bit_ ? GameDM::setBitFlag(gdm()->get(key_), *bit_, false) : 0);
    gdm()->saveGameData();
    events().post(CUSTOM_EVENT_UPDATE_MENU_SHOW_NEW);
}
