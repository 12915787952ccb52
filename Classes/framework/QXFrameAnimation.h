#pragma once

// Actions that show a list of pictures in turn on a sprite, each from the atlases or else from its file.

#include "engine/time/Action.h"

#include <string>
#include <vector>

namespace QXFrameAnimation {

using Pictures = std::vector<std::string>;

/// "a1.png", "a2.png" and so on for the base name "a".
Pictures numberedPictures(const std::string& baseName, int count, int firstNumber = 1);

// `delay` is the seconds for which each picture shows.
engine::Action createAnimate(const Pictures& pictures, float delay);
engine::Action createWithForever(const Pictures& pictures, float delay);
engine::Action createWithOneTime(const Pictures& pictures, float delay);
engine::Action createWithTimes(const Pictures& pictures, float delay, unsigned times);

}
