/*
 * Runs the game to its title scene and tests characters, picture animations and tagged effects
 * there by letting simulated time pass. Walker replaces the choice of a destination with two fixed
 * ends, so the direction of a walk is known although its duration varies. Pictures are generated
 * by the tests, and the name of the one shown tells which frame an animation has reached. Looks
 * are timed a little before or after a change, so that none falls on the boundary.
 */
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/ParticleSystem.h"
#include "framework/QXBaseChara.h"
#include "framework/QXFrameAnimation.h"
#include "framework/QXParticle.h"
#include "support/GameTest.h"

using namespace engine;

namespace {

constexpr float SECONDS_PER_FRAME = 0.5F;
constexpr int PICTURE_SIZE = 40;
constexpr int SHADE_STEP = 40;
constexpr int TAG_EFFECT = 7;
constexpr Vec2 LEFT_END{100, 500};
constexpr Vec2 RIGHT_END{600, 500};

/// Goes back and forth between two points, and counts its turns.
class Walker final : public QXBaseChara {
public:
    // Counts first, so the first call gives the right end and the second the left. The argument is
    // ignored.
    Vec2 getPosRandom(int) override { return ++turns % 2 == 1 ? RIGHT_END : LEFT_END; }
    int turns = 0;
};

class Chara : public GameTest {
protected:
    /// Pictures of 40 x 40 points in the writable folder, each of its own colour.
    std::string picture(const std::string& name) {
        // Six pictures reach 240; a seventh would wrap to 24, which is still a new shade.
        const auto shade = static_cast<std::uint8_t>(SHADE_STEP * ++pictures_);
        return makePicture(name, PICTURE_SIZE, PICTURE_SIZE, {shade, 0, 0, 255});
    }

    // Needs a running scene, so launchToTitle() has to come first.
    Walker* addWalker() {
        auto* walker = make<Walker>();
        director().getRunningScene()->addChild(walker);
        return walker;
    }

    void wait(std::chrono::duration<double> time) { player.wait(time); }

private:
    int pictures_ = 0;
};

TEST_F(Chara, EachCharacterLoopsItsOwnPicturesInOrder) {
    launchToTitle();
    const std::string a1 = picture("a1.png");
    const std::string a2 = picture("a2.png");
    const std::string still = picture("still.png");
    const std::vector<std::string> named{picture("c1.png"), picture("c2.png"), picture("c3.png")};
    Walker* walker = addWalker();

    // Given a path without ending and a count of 2, it is expected to find a1.png and a2.png. With
    // a count of 1, as for the next character, the file has no number. The result is the
    // character's index.
    EXPECT_EQ(walker->setChara(walker, pathOf("a"), 2, SECONDS_PER_FRAME, {.position = {200, 300}}), 0);
    // A still picture between two animated ones leaves each animation with its own character.
    EXPECT_EQ(walker->setChara(walker, pathOf("still"), 1, SECONDS_PER_FRAME, {}), 1);
    EXPECT_EQ(walker->setChara(walker, named, SECONDS_PER_FRAME, {.position = {400, 300}}), 2);
    EXPECT_EQ(walker->getChara(0)->getPictureName(), a1);
    EXPECT_EQ(walker->getChara(1)->getPictureName(), still);
    EXPECT_EQ(walker->getChara(2)->getPictureName(), named[0]);

    // Character 0 is not started, so it must still show its first picture below. Character 1 has a
    // single picture, and starting it must change nothing.
    walker->startAnime(2);
    walker->startAnime(1);
    std::vector<std::string> shown;
    // Looks at 0.1, 0.6, 1.1 and 1.6 s, each 0.1 s after a change: the first, second and third
    // picture, then the first again.
    for (int frame = 0; frame < 4; ++frame) {
        wait(0.1s);
        shown.push_back(walker->getChara(2)->getPictureName());
        wait(0.4s);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{named[0], named[1], named[2], named[0]}));
    EXPECT_EQ(walker->getChara(0)->getPictureName(), a1);
    EXPECT_EQ(walker->getChara(1)->getPictureName(), still);

    walker->startAnime(0);
    wait(0.6s);
    EXPECT_EQ(walker->getChara(0)->getPictureName(), a2);
    walker->stopAnime(0);
    wait(1s);
    // Stopping freezes the picture being shown and does not go back to the first.
    EXPECT_EQ(walker->getChara(0)->getPictureName(), a2);

    // 40 points centred on x = 200 reach to 220, so 215 is inside and 221 just outside.
    EXPECT_TRUE(walker->isTap({215, 315}, 0));
    EXPECT_FALSE(walker->isTap({221, 300}, 0));

    Sprite* first = walker->getChara(0);
    // Numbering starts over at 0 afterwards, yet the earlier sprite stays a child of the walker.
    walker->removeCharaAnimeAll();
    EXPECT_EQ(walker->setChara(walker, pathOf("a"), 2, SECONDS_PER_FRAME, {}), 0);
    EXPECT_EQ(first->getParent(), walker);
}

TEST_F(Chara, FrameAnimationsLastTheirPicturesTimesTheDelay) {
    launchToTitle();
    const std::vector<std::string> pictures{picture("f1.png"), picture("f2.png"), picture("f3.png")};
    // Starts on the second picture, so seeing the first shows that the animation has set it.
    auto* sprite = make<Sprite>(pictures[1]);
    director().getRunningScene()->addChild(sprite);

    sprite->runAction(QXFrameAnimation::createWithTimes(pictures, SECONDS_PER_FRAME, 2));
    wait(0.1s);
    EXPECT_EQ(sprite->getPictureName(), pictures[0]);
    // 1.6 s in, one round of 3 × 0.5 s is over and the second has begun. Both rounds end at 3.0 s,
    // shortly before the next look.
    wait(1.5s);
    EXPECT_EQ(sprite->getPictureName(), pictures[0]);
    wait(1.5s);
    // Twice round, it rests on the last picture.
    EXPECT_EQ(sprite->getPictureName(), pictures[2]);
    EXPECT_EQ(sprite->getContentSize(), (Size{PICTURE_SIZE, PICTURE_SIZE}));

    sprite->runAction(QXFrameAnimation::createWithOneTime(pictures, SECONDS_PER_FRAME));
    wait(1.1s);
    EXPECT_EQ(sprite->getPictureName(), pictures[2]);
}

TEST_F(Chara, TheWanderFacesItsWayAndStopsForGood) {
    launchToTitle();
    picture("w1.png");
    picture("w2.png");
    Walker* walker = addWalker();
    walker->setChara(walker, pathOf("w"), 2, SECONDS_PER_FRAME, {.position = {300, 500}});

    // The first destination is picked at once and lies to the right, which a mirrored picture
    // shows.
    walker->startRandomMove(0);
    EXPECT_EQ(walker->turns, 1);
    EXPECT_TRUE(walker->getChara(0)->isFlippedX());
    // A move takes 6 to 9 s.
    wait(5.9s);
    EXPECT_NE(walker->getCharaPos(0), RIGHT_END);
    EXPECT_EQ(walker->turns, 1);
    // 9.1 s have now passed, more than the longest move, so the walker is resting at the end or
    // has already set off again.
    wait(3.2s);
    EXPECT_TRUE(walker->getCharaPos(0) == RIGHT_END || walker->turns == 2) << walker->turns;

    // The way back is faced the other way, after a pause of 1 to 3 s now and then.
    for (int second = 0; second < 30 && walker->turns < 2; ++second)
        wait(1s);
    // Ends the test if the loop ran out of time, since the rest needs a walk back under way.
    ASSERT_EQ(walker->turns, 2);
    EXPECT_FALSE(walker->getChara(0)->isFlippedX());

    // At most about 3 s of a move that takes at least 6 s are over, so the stop comes between the
    // two ends.
    wait(2s);
    walker->stopRandomMove(0);
    const Vec2 stopped = walker->getCharaPos(0);
    wait(30s);
    EXPECT_EQ(walker->getCharaPos(0), stopped);
    EXPECT_EQ(walker->turns, 2);
}

TEST_F(Chara, AnEffectShownOnceLeavesByItselfAndRemovingAMissingOneDoesNothing) {
    launchToTitle();
    auto* layer = make<Layer>();
    director().getRunningScene()->addChild(layer);
    // A null layer and a tag that nothing carries must both be accepted.
    QXParticle::removeParticle(nullptr, TAG_EFFECT);
    QXParticle::removeParticle(layer, TAG_EFFECT);

    QXParticle::showOnce("par_tapIcon.plist", layer, {320, 480}, TAG_EFFECT);
    auto* effect = layer->getChildByTag<ParticleSystem>(TAG_EFFECT);
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->getPosition(), (Vec2{320, 480}));
    // Polls for up to 10 s, as the length of the effect is set by its file.
    for (int second = 0; second < 10 && layer->getChildByTag<Node>(TAG_EFFECT) != nullptr; ++second)
        wait(1s);
    EXPECT_EQ(layer->getChildByTag<Node>(TAG_EFFECT), nullptr);

    for (int count = 0; count < 3; ++count)
        QXParticle::showForever("par_tapIcon.plist", layer, {}, TAG_EFFECT);
    QXParticle::removeParticle(layer, TAG_EFFECT);
    // One call removes one of the three effects that share the tag; removeParticleAll() takes the
    // rest.
    EXPECT_EQ(layer->getChildren().size(), 2U);
    QXParticle::removeParticleAll(layer, TAG_EFFECT);
    EXPECT_TRUE(layer->getChildren().empty());
}

}
