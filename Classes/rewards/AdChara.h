#pragma once

#include "config/Types.h"
#include "engine/scene/Layer.h"
#include "framework/Creatable.h"

#include <functional>
#include <string>

namespace engine {
class Sprite;
}

/// The mole who pops out of his flowerpot a few times to say that a video is ready.
class AdChara final : public engine::Layer, public Creatable<AdChara> {
public:
    using EndShowListener = std::function<void(engine::Ref* chara)>;

    /// Figures count from 1. He starts hidden.
    void init(CharaType chara, int figure, bool outing);
    /// Told after the last pass of a show that was not cancelled.
    void addEndShowCharaEventListener(EndShowListener listener) { endShowListener_ = std::move(listener); }

    void startShowChara();
    void cancelCharaAction();
    bool isTapAdChara(engine::Vec2 point) const;

private:
    void startAnime();
    void setCharaAnime();
    void endPass();
    void resetChara(bool visible);
    void replaceChara(int frame);
    std::string pictureOf(int frame) const;

    std::string pictureBase_;
    engine::Sprite* sprite_ = nullptr;
    int frame_ = 1;
    int pass_ = 1;
    EndShowListener endShowListener_;
};
