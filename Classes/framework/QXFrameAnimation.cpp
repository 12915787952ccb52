/*
 * Turns picture names into flipbook actions. `createAnimate` makes a single pass, and the other
 * makers return it as it is or wrap it to repeat.
 */
#include "framework/QXFrameAnimation.h"

#include "engine/Services.h"
#include "engine/graphics/SpriteFrameCache.h"

using namespace engine;

namespace QXFrameAnimation {

// For "a", a count of 3 and a first number of 5 this gives "a5.png" to "a7.png". A count of 0
// gives an empty list.
Pictures numberedPictures(const std::string& baseName, int count, int firstNumber) {
    Pictures pictures;
    for (int index = 0; index < count; ++index)
        pictures.push_back(baseName + std::to_string(firstNumber + index) + ".png");
    return pictures;
}

Action createAnimate(const Pictures& pictures, float delay) {
    std::vector<Handle<SpriteFrame>> frames;
    // The frames are loaded while the action is made, not when it first runs.
    for (const std::string& picture : pictures)
        frames.push_back(spriteFrames().load(picture));
    return act::flipbook(frames, delay);
}

Action createWithForever(const Pictures& pictures, float delay) {
    return act::forever(createAnimate(pictures, delay));
}

Action createWithOneTime(const Pictures& pictures, float delay) {
    return createAnimate(pictures, delay);
}

Action createWithTimes(const Pictures& pictures, float delay, unsigned times) {
    return act::repeat(times, createAnimate(pictures, delay));
}

}
