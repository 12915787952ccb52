#pragma once

#include "config/Types.h"
#include "engine/scene/Layer.h"
#include "framework/Creatable.h"

#include <string>

namespace engine {
class Sprite;
}

/// One pickup of the field. Taken, it flies away and then posts "EatEsa".
class SubChara final : public engine::Layer, public Creatable<SubChara> {
public:
    enum class State { Shown, Hidden, Flying };

    /// Gives it the stage's pictures. It starts hidden.
    void setChara(int stage, engine::Vec2 home, SubLayerType type);
    static std::string getFileName(int stage, SubLayerType type);
    /// 2 chooses the alternative flight.
    void setActionType(int type) { actionType_ = type; }
    /// Its place in the field, from 1.
    void setCharaIndex(int index) { index_ = index; }
    int getCharaIndex() const { return index_; }
    State getCharaState() const { return state_; }

    /// A flight that is under way ends first, and counts.
    void setCharaVisible(bool visible);
    engine::Rect getCharaRect() const;
    bool isTap(engine::Vec2 point) const { return getCharaRect().contains(point); }

    /// Takes the pickup, which a finger has touched at `point`.
    void delAction(engine::Vec2 point);

private:
    void tapEffect(engine::Vec2 point);
    engine::Action delAction1() const;
    engine::Action delAction2();

    engine::Sprite* sprite_ = nullptr;
    engine::Action animation_;
    std::string baseName_;
    engine::Vec2 home_;
    State state_ = State::Hidden;
    int index_ = 0;
    int actionType_ = 0;
};
