#pragma once

#include "engine/base/Value.h"
#include "engine/scene/Layer.h"
#include "framework/Creatable.h"

#include <functional>
#include <string>
#include <vector>

/// Lines of text that rise through the screen, as closing credits do.
class QXTextScroller final : public engine::Layer, public Creatable<QXTextScroller> {
public:
    using Listener = std::function<void(engine::Ref* scroller)>;

    void init(const std::vector<std::string>& lines, float fontSize, const std::string& fontName,
              engine::Color3B color);
    void init(const engine::ValueVector& lines, float fontSize, const std::string& fontName, engine::Color3B color);

    void setBackGroundColor(engine::Color4B color);
    /// Shades the area that the text takes up.
    void setDebugBgColor();
    /// How far above the screen's bottom edge the text begins.
    void setTextInitialPositionH(float offset);
    void start();
    void stop();

    /// Told when the text's end has reached the middle of the screen, and when it has left at the top.
    Listener onEndReachedMiddle;
    Listener onEndLeftScreen;

private:
    engine::Action rise(float fromY, float distance, const Listener& then);

    engine::Node* base_ = nullptr;
    float textHeight_ = 0;
    float startOffset_ = 0;
};
