/*
 * Asks the host for the item video and starts the item cooldown with the request, not with the
 * reward.
 */
#include "rewards/VrkADVideoLayer.h"

#include "rewards/Vrkmanager.h"

bool VrkADVideoLayer::init() {
    initVrkADVideoLayer();
    return true;
}

void VrkADVideoLayer::playVideo() {
    Vrkmanager* manager = Vrkmanager::getInstance();
    Vrkmanager::VrkManagerCallJni(COMMAND_VIDEO_ITEM);
    // SetItemCD resets only the times; without this flag nothing would count down.
    manager->isItemCounting = true;
    manager->SetItemCD();
}
