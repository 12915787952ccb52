#pragma once

#include "framework/Creatable.h"
#include "story/PictureChara.h"

/// A stage's food in the catalogue, moving as it does on an outing.
class ListSubChara final : public PictureChara, public Creatable<ListSubChara> {
public:
    void setChara(int stage, engine::Vec2 position);
};
