#pragma once

#include "main/HeroineBody.h"

#include <functional>

/// A heroine of one picture, who strolls about, does her little trick now and then, and rests in between.
class WalkerBody final : public HeroineBody {
public:
    /// `onRested` is told at the end of each rest, and is expected to start the idling again.
    WalkerBody(HeroineStage stage, engine::Vec2 basePoint, std::function<void()> onRested);

    void startIdle() override { randomMove(); }
    void stopIdle() override { stopMove(); }
    void startPopAction() override { startWalkAnime(); }
    void stopPopAction() override { stopMove(); }
    engine::Action headFor(engine::Vec2 point, float seconds) override;

private:
    void randomMove();
    void randomMoveActionWalk();
    void randomMoveActionSp();
    void runThenRest(const engine::Action& move);
    void delay();
    void stopMove();
    void startWalkAnime();
    std::string getFrame(int number) const;

    engine::Action walkAnime_;
    std::function<void()> onRested_;
};
