/*
 * Builds a heroine from stacked sprites and keeps her moving with independent timed actions. The
 * constructor adds the parts and starts the fluttering, which runs apart from startIdle and
 * stopIdle; those govern the face, the head shake and the ring effect. Face and shake are each a
 * loop of two methods that schedule one another through a delayed call, so a loop is stopped by
 * removing its pending action by tag.
 */
#include "main/PartsBody.h"

#include "config/Layout.h"
#include "config/Switches.h"
#include "framework/QXFrameAnimation.h"
#include "framework/QXRandom.h"
#include "framework/QXUI.h"
#include "framework/QXUtil.h"
#include "main/ParticleController.h"

#include <array>
#include <optional>

using namespace engine;

namespace {

// Separate tags let one kind of action be stopped while others go on, as the head can shake,
// bounce and flutter at the same time.
enum ActionTag { ACTION_FACE, ACTION_SHAKE, ACTION_BOUNCE, ACTION_FLUTTER };

constexpr int Z_HAIR = -1;
constexpr int Z_HEAD = 10;
// The face is a child of the head, so this orders it among the head's children; the other three
// values order children of the body.
constexpr int Z_FACE = 20;
constexpr int Z_FRONT = 30;

struct Seconds {
    float min;
    float max;

    float draw() const { return grd()->randomFloatAtOnce(min, max); }
};

constexpr Seconds NORMAL_FACE_TIME{5, 10};
constexpr Seconds OTHER_FACE_TIME{3, 5};

constexpr Seconds SHAKE_PAUSE{2, 4};
constexpr int MAX_SHAKES = 3;
constexpr float SHAKE_DEGREES = 5;
constexpr float TILT_SECONDS = 0.5F;

constexpr std::array BOUNCE_HEIGHTS{0.9F, 1.05F, 1.0F, 0.95F, 1.02F, 1.0F};
constexpr float BOUNCE_STEP_SECONDS = 0.1F;

enum Frame { FRAME_RESTING = 1, FRAME_FLUTTERING };
constexpr int PATTERN_STEADY = 2;
constexpr int PATTERN_RANDOM = 3;
constexpr float STEADY_FLUTTER_INTERVAL = 5;
constexpr Seconds RANDOM_FLUTTER_INTERVAL{2, 5};
constexpr float FLUTTER_FRAME_SECONDS = 0.2F;
constexpr int MIN_FLUTTERS = 2;
constexpr int MAX_FLUTTERS = 3;

constexpr float RING_Y = 258;

// An animated part starts on its resting frame, the same one stopBodyPartsAnime puts back. A still
// part has a single picture.
std::string getPartPicture(const HeroineStage& stage, StageMain key, bool animated) {
    return animated ? stage.getFrame(key, FRAME_RESTING) : stage.getPicture(key);
}

// An unknown pattern gives no interval, and the part then stays still. The random interval is
// drawn once per start and not per beat, because it is built into a repeating action.
std::optional<float> drawFlutterInterval(int pattern) {
    if (pattern == PATTERN_STEADY)
        return STEADY_FLUTTER_INTERVAL;
    if (pattern == PATTERN_RANDOM)
        return RANDOM_FLUTTER_INTERVAL.draw();
    return std::nullopt;
}

// The wait is fixed when the action is built, so each round of a loop calls this again to get a
// new length.
Action after(Seconds wait, std::function<void()> then) {
    return act::sequence({act::delay(wait.draw()), act::call(std::move(then))});
}

// One shake goes to -5 degrees in 0.5 s, across to 5 in 1 s and back to 0 in 0.5 s, 2 s in all.
// The middle swing gets double the time because it covers twice the angle, which keeps the pace
// even.
Action shakes(int count) {
    return act::repeat(count, act::sequence({
                                  act::rotateTo(TILT_SECONDS, -SHAKE_DEGREES),
                                  act::rotateTo(2 * TILT_SECONDS, SHAKE_DEGREES),
                                  act::rotateTo(TILT_SECONDS, 0),
                              }));
}

void stopShaking(Node& part) {
    part.stopActionsByTag(ACTION_SHAKE);
    // A shake cut off midway would otherwise leave the part tilted.
    part.setRotation(0);
}

}

PartsBody::PartsBody(HeroineStage stage, Vec2 basePoint)
    : HeroineBody(getPartPicture(stage, StageMain::Body, MAIN_CHARA_BODY_ANIMATION), stage, basePoint) {
    // The head comes first, since initFace hangs the face on it and startBodyPartsAnime may
    // animate it.
    head_ = addHeadPart(StageMain::Head, MAIN_CHARA_HEAD_ANIMATION, Z_HEAD);
    if (MAIN_CHARA_HAIR_ENAVLED)
        hair_ = addHeadPart(StageMain::Hair, MAIN_CHARA_HAIR_ANIMATION, Z_HAIR);
    initFace();
    initFront();
    startBodyPartsAnime();
}

// Head and hair get the same position and anchor, so that equal rotations turn them about one
// point and they stay together.
Sprite* PartsBody::addHeadPart(StageMain key, bool animated, int z) {
    Sprite* part = QXUI::createSprite(getPartPicture(getStage(), key, animated), {CHARA_HEAD_X, CHARA_HEAD_Y},
                                      {CHARA_HEAD_ANCHOR_X, CHARA_HEAD_ANCHOR_Y});
    if (CHARA_HEAD_STAGE_EACH) {
        // Stages count from one and the tables from zero: stage 1 reads entry 0. The stage must
        // therefore lie between 1 and the length of the tables.
        const int index = getStage().stage - 1;
        part->setPosition({CHARA_HEAD_X_ARR[index], CHARA_HEAD_Y_ARR[index]});
        part->setAnchor({CHARA_HEAD_ANCHOR_X_ARR[index], CHARA_HEAD_ANCHOR_Y_ARR[index]});
    }
    addChild(part, z);
    return part;
}

void PartsBody::initFace() {
    // Without a face picture face_ stays null, which replaceFace checks, so the face loop needs no
    // check of its own.
    if (!MAIN_CHARA_FACE_ENAVLED || !getStage().has(StageMain::Face))
        return;
    face_ = QXUI::createSprite(getStage().getFrame(StageMain::Face, NORMAL_FACE), {CHARA_FACE_X, CHARA_FACE_Y});
    head_->addChild(face_, Z_FACE);
}

void PartsBody::initFront() {
    if (MAIN_CHARA_FRONT_ENAVLED && getStage().has(StageMain::Front))
        addChild(QXUI::createSprite(getStage().getPicture(StageMain::Front), {}, anchor::BOTTOM_LEFT), Z_FRONT);
}

void PartsBody::startIdle() {
    // Clears any pending face change or shake, so that a second call does not leave two loops
    // running side by side.
    stopIdle();
    setNormalFace();
    setRandomShakeHeadDelay();
    startSpecialEffect();
}

// Leaves the fluttering alone, which has its own start and stop in the pop actions.
void PartsBody::stopIdle() {
    stopFaceAction();
    stopHeadAction();
    stopHairAction();
    stopSpecialEffect();
}

Action PartsBody::headFor(Vec2, float seconds) {
    return act::delay(seconds);
}

void PartsBody::replaceFace(int number) {
    if (face_ != nullptr)
        QXUtil::replaceSprite(face_, getStage().getFrame(StageMain::Face, number));
}

void PartsBody::setNormalFace() {
    replaceFace(NORMAL_FACE);
    runAction(after(NORMAL_FACE_TIME, [this] { setRandomFace(); }), ACTION_FACE);
}

void PartsBody::setRandomFace() {
    const int faces = getStage().getNumber(StageMain::FaceCount);
    // With no other face to show, the loop ends here, as nothing further is scheduled.
    if (faces <= NORMAL_FACE)
        return;
    // The range starts just above NORMAL_FACE, so the normal face is never drawn and the change
    // can be seen.
    replaceFace(grd()->randomIntAtOnce(NORMAL_FACE + 1, faces));
    runAction(after(OTHER_FACE_TIME, [this] { setNormalFace(); }), ACTION_FACE);
}

void PartsBody::stopFaceAction() {
    stopActionsByTag(ACTION_FACE);
    replaceFace(NORMAL_FACE);
}

void PartsBody::setRandomShakeHeadDelay() {
    head_->runAction(after(SHAKE_PAUSE, [this] { setRandomShakeHead(); }), ACTION_SHAKE);
}

void PartsBody::setRandomShakeHead() {
    const Action shake = shakes(grd()->randomIntAtOnce(1, MAX_SHAKES));
    // Only the head's action carries the call that plans the next shake; one on the hair as well
    // would start a second loop. The hair gets the same shake with the same count, so both move
    // together.
    head_->runAction(act::sequence({shake, act::call([this] { setRandomShakeHeadDelay(); })}), ACTION_SHAKE);
    if (hair_ != nullptr)
        hair_->runAction(shake, ACTION_SHAKE);
}

void PartsBody::stopHeadAction() {
    stopShaking(*head_);
    head_->setScale(1);
}

void PartsBody::stopHairAction() {
    if (hair_ != nullptr)
        stopShaking(*hair_);
}

void PartsBody::startPoyonHead() {
    std::vector<Action> steps;
    steps.reserve(std::size(BOUNCE_HEIGHTS));
    for (const float height : BOUNCE_HEIGHTS)
        steps.push_back(act::stretchTo(BOUNCE_STEP_SECONDS, 1, height));
    // Ends a bounce still under way and undoes its stretch, so that the new one starts from normal
    // height. Six steps of 0.1 s make 0.6 s, and the last height is 1.0, which leaves the head at
    // its own size.
    head_->stopActionsByTag(ACTION_BOUNCE);
    head_->setScale(1);
    head_->runAction(act::sequence(std::move(steps)), ACTION_BOUNCE);
}

// Start and stop both take their parts from here, so they treat the same ones. The body's entry is
// this object itself.
std::vector<PartsBody::AnimatedPart> PartsBody::getAnimatedParts() {
    std::vector<AnimatedPart> parts;
    if (MAIN_CHARA_BODY_ANIMATION)
        parts.push_back({this, StageMain::Body, MAIN_CHARA_BODY_ANIMATION_PATTERN});
    if (MAIN_CHARA_HEAD_ANIMATION)
        parts.push_back({head_, StageMain::Head, MAIN_CHARA_HEAD_ANIMATION_PATTERN});
    if (MAIN_CHARA_HAIR_ANIMATION && hair_ != nullptr)
        parts.push_back({hair_, StageMain::Hair, MAIN_CHARA_HAIR_ANIMATION_PATTERN});
    return parts;
}

void PartsBody::startBodyPartsAnime() {
    stopBodyPartsAnime();
    for (const AnimatedPart& part : getAnimatedParts()) {
        if (const std::optional<float> interval = drawFlutterInterval(part.pattern)) {
            // The callback holds its own copy of the part, because the list it comes from is gone
            // by the time the beat fires.
            const Action beat = act::sequence({act::delay(*interval), act::call([this, part] { flutter(part); })});
            part.sprite->runAction(act::forever(beat), ACTION_FLUTTER);
        }
    }
}

void PartsBody::stopBodyPartsAnime() {
    for (const AnimatedPart& part : getAnimatedParts()) {
        // A flutter runs under the same tag as the beat that starts it, so this ends both. The
        // resting picture is put back because a flutter may have been cut off on its other frame.
        part.sprite->stopActionsByTag(ACTION_FLUTTER);
        QXUtil::replaceSprite(part.sprite, getStage().getFrame(part.key, FRAME_RESTING));
    }
}

void PartsBody::flutter(const AnimatedPart& part) const {
    // The resting picture comes last, so that each flutter ends with the part at rest.
    const QXFrameAnimation::Pictures frames{getStage().getFrame(part.key, FRAME_FLUTTERING),
                                            getStage().getFrame(part.key, FRAME_RESTING)};
    const int count = grd()->randomIntAtOnce(MIN_FLUTTERS, MAX_FLUTTERS);
    const Action flutters = QXFrameAnimation::createWithTimes(frames, FLUTTER_FRAME_SECONDS, count);
    part.sprite->runAction(act::sequence({act::delay(FLUTTER_FRAME_SECONDS), flutters}), ACTION_FLUTTER);
}

void PartsBody::startSpecialEffect() {
    if (PARTICLE_SPECIAL_CHARA_ENABLED)
        ParticleController::angelring(this, {getContentSize().width / 2, RING_Y});
}

void PartsBody::stopSpecialEffect() {
    ParticleController::endAngel(this);
}
