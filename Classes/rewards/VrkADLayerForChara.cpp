#include "rewards/VrkADLayerForChara.h"

#include "rewards/Vrkmanager.h"

void VrkADLayerForChara::playVideo() {
    Vrkmanager::VrkManagerCallJni(COMMAND_VIDEO_INFO_CHARA);
}
