#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

#include <string>
#include <vector>

/// The base of animated characters: sprites with a looping animation each, addressed by the index that `setChara`
/// gives.
class QXBaseChara : public engine::Layer {
public:
    /// Where a character's sprite goes.
    struct Placement {
        engine::Vec2 position{};
        engine::Vec2 anchor = engine::anchor::CENTER;
        int z = 0;
        int tag = engine::NO_TAG;
        float scale = 1;
    };

    ~QXBaseChara() override;

    /// Adds a character to `parent`, with the pictures `baseName` + number + ".png". With fewer than two frames it is
    /// the still picture `baseName` + ".png". `delay` is the seconds for which each picture shows.
    int setChara(engine::Node* parent, const std::string& baseName, int frameCount, float delay,
                 const Placement& placement, int firstNumber = 1);
    int setChara(engine::Node* parent, const std::vector<std::string>& pictures, float delay,
                 const Placement& placement);
    /// Forgets the characters. Their sprites stay where they are.
    void removeCharaAnimeAll();

    void startAnime(int index);
    void stopAnime(int index);
    using Layer::stopAllActions;
    void stopAllActions(int index);

    engine::Sprite* getChara(int index) const;
    engine::Vec2 getCharaPos(int index) const;
    void setCharaPos(engine::Vec2 position, int index);
    engine::Vec2 getAnchorPos(int index) const;
    bool isCharaVisible(int index) const;
    void setCharaVisible(bool visible, int index);
    void flipChara(bool flipped, int index);
    void replaceChara(const std::string& picture, int index);
    /// `point` is in the coordinates of the character's parent.
    bool isTap(engine::Vec2 point, int index) const;

    /// Wanders from one `getPosRandom` to the next, with a pause now and then.
    void startRandomMove(int index);
    void stopRandomMove(int index);
    virtual engine::Vec2 getPosRandom(int) { return {}; }

private:
    struct Character {
        engine::Handle<engine::Sprite> sprite;
        engine::Action animation;
        engine::Action wanderStep{};
    };

    int addChara(engine::Node* parent, const std::string& picture, engine::Action animation,
                 const Placement& placement);
    void randomMove(int index);
    void randomMoveDelay(int index);
    void randomMoveNextAction(int index);
    void runWanderStep(int index, const engine::Action& step);

    std::vector<Character> characters_;
    bool wandering_ = false;
};
