#pragma once

#include "engine/base/Geometry.h"

#include <string>

namespace engine {

class Platform;

/// The window, and how the design area lies in it: whole, centred, and letterboxed where their shapes differ.
class View {
public:
    View(const Platform& platform, std::string name);

    const std::string& getName() const { return name_; }
    /// In pixels.
    Size getFrameSize() const;
    /// In points. It is the frame's size until one is set.
    Size getDesignSize() const { return designSize_; }
    void setDesignSizeShowingAll(Size size) { designSize_ = size; }

    float getPixelsPerPoint() const;
    /// The design area, in pixels from the frame's top left.
    Rect getViewport() const;
    Transform getSceneToPixels() const;

private:
    const Platform& platform_;
    std::string name_;
    Size designSize_;
};

}
