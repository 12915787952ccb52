#include "rewards/EndMovieAdPop.h"

#include "core/ParamLoader.h"

bool EndMovieAdPop::init() {
    initNotice(text(Text::VideoThanks) + "\n\n" + text(Text::VideoReward));
    return true;
}
