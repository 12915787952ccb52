/*
 * Keeps a list of sprites, each with its looping animation, and can send them wandering. A wander
 * is a chain of callbacks: a move or a pause ends in a call that draws the next step, which ends
 * in the same call again. The chain breaks when `wandering_` is false at the next move or when the
 * sprite's actions are stopped. The animation and the current step are stored with the sprite, so
 * that exactly these can be stopped later.
 */
#include "framework/QXBaseChara.h"

#include "framework/QXFrameAnimation.h"
#include "framework/QXRandom.h"
#include "framework/QXUI.h"
#include "framework/QXUtil.h"

using namespace engine;

namespace {
constexpr int MIN_MOVE_SECONDS = 6;
constexpr int MAX_MOVE_SECONDS = 9;
constexpr int MIN_PAUSE_SECONDS = 1;
constexpr int MAX_PAUSE_SECONDS = 3;
constexpr float PAUSE_CHANCE = 0.14F;

float drawSeconds(int min, int max) {
    return static_cast<float>(grd()->randomIntAtOnce(min, max));
}
}

QXBaseChara::~QXBaseChara() {
    removeCharaAnimeAll();
}

int QXBaseChara::setChara(Node* parent, const std::string& baseName, int frameCount, float delay,
                          const Placement& placement, int firstNumber) {
    // A still picture gets an empty animation, and its name carries no number.
    if (frameCount < 2)
        return addChara(parent, QXUtil::pictureFile(baseName), {}, placement);
    return setChara(parent, QXFrameAnimation::numberedPictures(baseName, frameCount, firstNumber), delay, placement);
}

int QXBaseChara::setChara(Node* parent, const std::vector<std::string>& pictures, float delay,
                          const Placement& placement) {
    // The list must not be empty: its first picture is also what the sprite shows until the
    // animation starts.
    return addChara(parent, pictures.front(), QXFrameAnimation::createWithForever(pictures, delay), placement);
}

int QXBaseChara::addChara(Node* parent, const std::string& picture, Action animation, const Placement& placement) {
    Sprite* sprite = QXUI::createSprite(picture, placement.position, placement.anchor);
    sprite->setScale(placement.scale);
    parent->addChild(sprite, placement.z, placement.tag);
    characters_.push_back({sprite, std::move(animation)});
    // The index is the place in the list. It stays good while characters are added, and counting
    // starts again at 0 after `removeCharaAnimeAll`.
    return static_cast<int>(characters_.size()) - 1;
}

void QXBaseChara::removeCharaAnimeAll() {
    // The sprites may outlive this layer, and a step of the wander calls back into it.
    for (const Character& character : characters_)
        character.sprite->stopAction(character.wanderStep);
    characters_.clear();
}

void QXBaseChara::startAnime(int index) {
    getChara(index)->runAction(characters_[index].animation);
}

void QXBaseChara::stopAnime(int index) {
    getChara(index)->stopAction(characters_[index].animation);
}

void QXBaseChara::stopAllActions(int index) {
    getChara(index)->stopAllActions();
}

Sprite* QXBaseChara::getChara(int index) const {
    // No bounds are checked here, so the index must be one that `setChara` gave since the list was
    // last cleared.
    return characters_[index].sprite.get();
}

Vec2 QXBaseChara::getCharaPos(int index) const {
    return getChara(index)->getPosition();
}

void QXBaseChara::setCharaPos(Vec2 position, int index) {
    getChara(index)->setPosition(position);
}

Vec2 QXBaseChara::getAnchorPos(int index) const {
    return getChara(index)->getAnchor();
}

bool QXBaseChara::isCharaVisible(int index) const {
    return getChara(index)->isVisible();
}

void QXBaseChara::setCharaVisible(bool visible, int index) {
    getChara(index)->setVisible(visible);
}

void QXBaseChara::flipChara(bool flipped, int index) {
    getChara(index)->setFlippedX(flipped);
}

void QXBaseChara::replaceChara(const std::string& picture, int index) {
    QXUtil::replaceSprite(getChara(index), picture);
}

bool QXBaseChara::isTap(Vec2 point, int index) const {
    return QXUtil::getRectWithSprite(getChara(index)).contains(point);
}

void QXBaseChara::startRandomMove(int index) {
    wandering_ = true;
    randomMove(index);
}

void QXBaseChara::stopRandomMove(int index) {
    // One flag serves all the characters, so another one still walking finishes its step and halts
    // at its next `randomMove`.
    wandering_ = false;
    stopAllActions(index);
}

void QXBaseChara::randomMove(int index) {
    if (!wandering_)
        return;
    const Vec2 target = getPosRandom(index);
    // Flipped when heading right, so the pictures serve unflipped for heading left: from x 100, a
    // target at 300 flips and one at 40 does not.
    flipChara(target.x >= getCharaPos(index).x, index);
    runWanderStep(index, act::moveTo(drawSeconds(MIN_MOVE_SECONDS, MAX_MOVE_SECONDS), target));
    startAnime(index);
}

void QXBaseChara::randomMoveDelay(int index) {
    runWanderStep(index, act::delay(drawSeconds(MIN_PAUSE_SECONDS, MAX_PAUSE_SECONDS)));
}

void QXBaseChara::randomMoveNextAction(int index) {
    // The loop has no end of its own. It stops here so that the character stands still in a pause,
    // and `randomMove` starts it afresh.
    stopAnime(index);
    // About one step in seven is followed by a pause. A pause comes back here too, so two can
    // follow each other.
    if (grd()->randomBernoulliAtOnce(PAUSE_CHANCE))
        randomMoveDelay(index);
    else
        randomMove(index);
}

void QXBaseChara::runWanderStep(int index, const Action& step) {
    Character& character = characters_[index];
    // Ends a step that is still running, so a second `startRandomMove` replaces the first chain
    // and does not run beside it.
    character.sprite->stopAction(character.wanderStep);
    // Captures the index and not the reference, which would dangle once a later `setChara` made
    // the list move its elements.
    character.wanderStep = act::sequence({step, act::call([this, index] { randomMoveNextAction(index); })});
    character.sprite->runAction(character.wanderStep);
}
