#pragma once

#include "engine/scene/Layer.h"

#include <functional>
#include <string>

/// What the cooldown manager's modal layers share: a dimmed screen with a panel, picture buttons and texts in the
/// system's font. Places are offsets from the centre of the screen.
class VrkLayer : public engine::Layer {
protected:
    struct Caption {
        const char* text;
        float size;
        engine::Color3B color = engine::BLACK;
    };

    static constexpr const char* VIDEO_PANEL = "Vrkres/VrkADLayer1.png";

    void initLayer();
    void initBack(const std::string& picture);
    /// From now until `removeTouch`, nothing under the layer can be touched.
    void initTouch();
    void removeTouch();

    engine::Node* addButton(const char* normal, const char* selected, engine::Vec2 place, std::function<void()> action);
    /// The button that plays a video or takes its reward.
    void addVideoButton(const Caption& caption, engine::Vec2 place, std::function<void()> action);
    void addText(const Caption& caption, engine::Vec2 place);

private:
    static void addLabel(engine::Node* parent, const Caption& caption, engine::Vec2 position);

    engine::Node* dim_ = nullptr;
    engine::InputListener* touchListener_ = nullptr;
};
