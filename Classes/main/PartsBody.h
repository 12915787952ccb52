#pragma once

#include "main/HeroineBody.h"

#include <vector>

/// A heroine stacked from body, hair, head, face and front pictures. She stands still, changes faces and shakes her
/// head.
class PartsBody final : public HeroineBody {
public:
    PartsBody(HeroineStage stage, engine::Vec2 basePoint);

    void startIdle() override;
    void stopIdle() override;
    void startPopAction() override { startBodyPartsAnime(); }
    void stopPopAction() override { stopBodyPartsAnime(); }
    /// She is there already, so she only lets the time pass.
    engine::Action headFor(engine::Vec2 point, float seconds) override;
    void replaceFace(int number) override;
    void startPoyonHead() override;

private:
    /// A part that flutters between two pictures now and then.
    struct AnimatedPart {
        engine::Sprite* sprite;
        StageMain key;
        int pattern;
    };

    engine::Sprite* addHeadPart(StageMain key, bool animated, int z);
    void initFace();
    void initFront();

    void setNormalFace();
    void setRandomFace();
    void stopFaceAction();

    void setRandomShakeHeadDelay();
    void setRandomShakeHead();
    void stopHeadAction();
    void stopHairAction();

    std::vector<AnimatedPart> getAnimatedParts();
    void startBodyPartsAnime();
    void stopBodyPartsAnime();
    void flutter(const AnimatedPart& part) const;

    void startSpecialEffect();
    void stopSpecialEffect();

    engine::Sprite* head_ = nullptr;
    // Null when switched off, or when the stage has none.
    engine::Sprite* hair_ = nullptr;
    engine::Sprite* face_ = nullptr;
};
