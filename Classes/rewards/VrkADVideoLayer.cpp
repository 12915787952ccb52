#include "rewards/VrkADVideoLayer.h"

#include "rewards/Vrkmanager.h"

void VrkADVideoLayer::playVideo() {
    Vrkmanager* manager = Vrkmanager::getInstance();
    Vrkmanager::VrkManagerCallJni(COMMAND_VIDEO_ITEM);
    manager->isItemCounting = true;
    manager->SetItemCD();
}
