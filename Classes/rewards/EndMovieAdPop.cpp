/*
 * Fills the shared notice with thanks and the video's reward.
 */
#include "rewards/EndMovieAdPop.h"

#include "core/ParamLoader.h"

bool EndMovieAdPop::init() {
    initNotice(withVideoThanks(text(Text::VideoReward)));
    return true;
}
