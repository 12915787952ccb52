#pragma once

#include "engine/scene/Sprite.h"

#include <functional>
#include <string>

namespace engine {
class Label;
}

/// The balloon in which the heroine speaks. It stands on its position, and is hidden between lines.
class SpeechBalloon final : public engine::Sprite {
public:
    SpeechBalloon();

    /// Replaces the line that is showing, whose `onEnd` then never comes.
    void startShowSerif(const std::string& line, std::function<void()> onEnd);
    /// Cuts the line short, without its `onEnd`.
    void hideSerif();

private:
    engine::Label* label_;
};
