#pragma once

#include "config/Types.h"
#include "framework/Creatable.h"
#include "story/PictureChara.h"

/// The figure of the evolution popup: the heroine walking on the spot, or her food.
class ListChara final : public PictureChara, public Creatable<ListChara> {
public:
    /// A heroine who is built from parts has no walking pictures, so her food stands in for her.
    void setChara(int stage, CharaType chara, engine::Vec2 position, bool food);
    void setCharaOpacity(float opacity);
    void startCharaFadeIn(float seconds);
};
