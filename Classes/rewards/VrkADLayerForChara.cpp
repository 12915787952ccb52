/*
 * Sends the host the command for the info character's video when the offer is accepted.
 */
#include "rewards/VrkADLayerForChara.h"

#include "rewards/Vrkmanager.h"

bool VrkADLayerForChara::init() {
    initVrkADLayerForChara();
    return true;
}

void VrkADLayerForChara::playVideo() {
    Vrkmanager::VrkManagerCallJni(COMMAND_VIDEO_INFO_CHARA);
}
