#pragma once

#include "engine/scene/Sprite.h"

namespace engine {
class Label;
}

/// The plate that carries a name at the top of a large popup.
class TitlePlate final : public engine::Sprite {
public:
    TitlePlate(float centerX, float fontSize);

    engine::Label* getLabel() const { return label_; }

private:
    engine::Label* label_;
};
