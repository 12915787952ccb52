/*
 * Fits the design area into the platform's frame. The frame size is asked for anew on each call,
 * so scale, viewport and transform follow a resized window.
 */
#include "engine/scene/View.h"

#include "engine/ports/Platform.h"

namespace engine {

View::View(const Platform& platform, std::string name)
    : platform_(platform), name_(std::move(name)), designSize_(platform.getFrameSize()) {}

Size View::getFrameSize() const {
    return platform_.getFrameSize();
}

float View::getPixelsPerPoint() const {
    const Size frame = getFrameSize();
    // The smaller ratio lets the whole design show: 100 by 100 in a frame of 200 by 300 gives 2,
    // and a viewport 200 by 200 at y = 50.
    return std::min(frame.width / designSize_.width, frame.height / designSize_.height);
}

Rect View::getViewport() const {
    const Size frame = getFrameSize();
    const float width = std::round(designSize_.width * getPixelsPerPoint());
    const float height = std::round(designSize_.height * getPixelsPerPoint());
    return {std::floor((frame.width - width) / 2), std::floor((frame.height - height) / 2), width, height};
}

Transform View::getSceneToPixels() const {
    const float scale = getPixelsPerPoint();
    const Rect viewport = getViewport();
    return {{scale, 0}, {0, -scale}, {viewport.x, viewport.maxY()}};
}

}
