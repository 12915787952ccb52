/*
 * Moves a heroine about by chaining actions. randomMove picks a walk or a trick, runThenRest plays
 * it and goes on to delay, and delay waits a while before it calls onRested_. No further round is
 * scheduled here; that is left to the callback. stopMove ends whatever is running, so a callback
 * still pending is dropped with it.
 */
#include "main/WalkerBody.h"

#include "framework/QXFrameAnimation.h"
#include "framework/QXRandom.h"
#include "framework/QXUtil.h"
#include "main/Stroll.h"

using namespace engine;

namespace {
enum Frame { FRAME_STANDING = 1, FRAME_STEPPING, FRAME_TRICK_1, FRAME_TRICK_2 };

constexpr float WALK_CHANCE = 0.66F;
constexpr float TRICK_FRAME_SECONDS = 0.5F;
constexpr unsigned TRICK_ROUNDS = 2;
constexpr int MAX_REST_SECONDS = 3;
}

WalkerBody::WalkerBody(HeroineStage stage, Vec2 basePoint, std::function<void()> onRested)
    : HeroineBody(stage.getFrame(StageMain::Walker, FRAME_STANDING), stage, basePoint),
      walkAnime_(QXFrameAnimation::createWithForever({getFrame(FRAME_STANDING), getFrame(FRAME_STEPPING)},
                                                     Stroll::SECONDS_PER_STEP)),
      onRested_(std::move(onRested)) {}

Action WalkerBody::headFor(Vec2 point, float seconds) {
    // A stroll may have left her flipped, so she is turned back to the way the pictures face.
    setFlippedX(false);
    return act::moveTo(seconds, point);
}

void WalkerBody::randomMove() {
    stopMove();
    // About two rounds in three are walks, the others tricks.
    if (grd()->randomBernoulliAtOnce(WALK_CHANCE))
        randomMoveActionWalk();
    else
        randomMoveActionSp();
}

void WalkerBody::randomMoveActionWalk() {
    runThenRest(Stroll::setOff(*this, getBasePoint()));
    // The steps run endlessly beside the move, and end when delay calls stopMove on arrival.
    startWalkAnime();
}

void WalkerBody::randomMoveActionSp() {
    QXUtil::replaceSprite(this, getFrame(FRAME_TRICK_1));
    runThenRest(QXFrameAnimation::createWithTimes({getFrame(FRAME_TRICK_1), getFrame(FRAME_TRICK_2)},
                                                  TRICK_FRAME_SECONDS, TRICK_ROUNDS));
}

void WalkerBody::runThenRest(const Action& move) {
    runAction(act::sequence({move, act::call([this] { delay(); })}));
}

void WalkerBody::delay() {
    stopMove();
    runAction(act::sequence({Stroll::randomPause(0, MAX_REST_SECONDS), act::call(onRested_)}));
}

void WalkerBody::stopMove() {
    stopAllActions();
    QXUtil::replaceSprite(this, getFrame(FRAME_STANDING));
}

void WalkerBody::startWalkAnime() {
    // Takes off a walk animation that is already running, so that it never runs twice at once.
    stopAction(walkAnime_);
    runAction(walkAnime_);
}

std::string WalkerBody::getFrame(int number) const {
    return getStage().getFrame(StageMain::Walker, number);
}
