/*
 * Sets a picture above a backdrop and scales it evenly to the visible width, skipping a picture
 * without width, which would mean dividing by zero.
 */
#include "core/Loading.h"

#include "engine/Services.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {
constexpr int TAG_PICTURE = 0;
constexpr int TAG_BACKDROP = 1;
constexpr int Z_BACKDROP = 10;
constexpr int Z_PICTURE = 20;
}

bool Loading::init() {
    setBackdrop(TAG_BACKDROP, Z_BACKDROP);
    Sprite* picture = setBackLayer("loading00.png", TAG_PICTURE, Z_PICTURE);
    if (const float width = picture->getContentSize().width; width > 0)
        picture->setScale(visibleSize().width / width);
    return true;
}
