#pragma once

#include "engine/scene/Sprite.h"
#include "main/HeroineStage.h"

/// The heroine's look at one stage, and how it moves. It stands on its position.
class HeroineBody : public engine::Sprite {
public:
    /// Idles until it is stopped. Whatever idling was under way ends first, so there is never more than one loop.
    virtual void startIdle() = 0;
    virtual void stopIdle() = 0;
    /// The animation for standing on a page of the character list.
    virtual void startPopAction() = 0;
    virtual void stopPopAction() = 0;
    /// Turns to the point, and gives the action that takes her there.
    virtual engine::Action headFor(engine::Vec2 point, float seconds) = 0;

    // A look without a head of its own ignores these.
    virtual void replaceFace(int) {}
    virtual void startPoyonHead() {}

    static constexpr int NORMAL_FACE = 1;

protected:
    HeroineBody(const std::string& picture, HeroineStage stage, engine::Vec2 basePoint);

    const HeroineStage& getStage() const { return stage_; }
    engine::Vec2 getBasePoint() const { return basePoint_; }

private:
    void startMoveAnime();

    HeroineStage stage_;
    engine::Vec2 basePoint_;
};
