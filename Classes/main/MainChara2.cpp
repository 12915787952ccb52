/*
 * Builds the heroine from a body, whose kind depends on whether her stage walks, and two food
 * sprites that are hidden between meals. Commands for movement are passed on to the body, while
 * this class ties them to taps, speech and food. A tap stops her and opens a balloon, whose end
 * starts her idling again. Body, food, lines and voices all follow the stage and have to change
 * together.
 */
#include "main/MainChara2.h"

#include "config/Layout.h"
#include "engine/Services.h"
#include "engine/base/Log.h"
#include "framework/QXFrameAnimation.h"
#include "framework/QXUI.h"
#include "framework/QXUtil.h"
#include "main/PartsBody.h"
#include "main/WalkerBody.h"

using namespace engine;

namespace {
constexpr int Z_FOOD = 70;
}

MainChara2::~MainChara2() {
    clearVoiceChache();
}

// The order matters: the base point and scale are read when the body is made, the stage gives the
// food pictures their names, and replaceChara changes the normal food sprite, which must exist by
// then.
void MainChara2::init(CharaType chara, int stage, Vec2 basePoint, bool listScale) {
    basePoint_ = basePoint;
    bodyScale_ = listScale ? SCALE_CHARA_LIST_POUP : 1;
    initHeroine(chara, stage);
    normalFood_ = addFood(PICTURE_NORMAL_FOOD, H_MAIN_CHARA_ESA_S_FIX);
    specialFood_ = addFood(PICTURE_SPECIAL_FOOD_1, H_MAIN_CHARA_ESA_L_FIX);
    replaceChara();
    loadSerif();
}

Sprite* MainChara2::addFood(int picture, float height) {
    Sprite* food = QXUI::createSprite(getFoodPicture(picture), fromCenter({0, height}), anchor::BOTTOM);
    food->setVisible(false);
    addChild(food, Z_FOOD);
    return food;
}

std::string MainChara2::getFoodPicture(int number) const {
    return getStage().getNumberedPicture(StageMain::Food, number);
}

void MainChara2::evolusion(int stage) {
    // Must come before the stage changes, because the voice files are named after the stage and
    // counted by the old lines.
    clearVoiceChache();
    setStage(stage);
    replaceChara();
    loadSerif();
}

void MainChara2::replaceChara() {
    body_ = makeBody();
    body_->setScale(bodyScale_);
    setBody(body_);
    // The special food needs no change here, as spEatAction sets its picture at each meal.
    QXUtil::replaceSprite(normalFood_, getFoodPicture(PICTURE_NORMAL_FOOD));
}

HeroineBody* MainChara2::makeBody() {
    // The walker's callback leads back to startIdle through nextIdleStep; a body of parts gets no
    // callback and has to keep itself going.
    if (isWalker())
        return make<WalkerBody>(getStage(), basePoint_, [this] { nextIdleStep(); });
    return make<PartsBody>(getStage(), basePoint_);
}

void MainChara2::startRandomAction() {
    setEnableChildAll();
    body_->startIdle();
}

void MainChara2::nextIdleStep() {
    setDisableChildAll();
    startRandomAction();
}

void MainChara2::stopAction() {
    setDisableChildAll();
    stopAllCharaActions();
}

void MainChara2::stopAllCharaActions() {
    body_->stopIdle();
    // A walker keeps her normal food in view until CloseeatAction1 is called.
    if (!isWalker())
        CloseeatAction1();
}

void MainChara2::startPopAction() {
    body_->startPopAction();
}

void MainChara2::stopPopAction() {
    body_->stopPopAction();
}

void MainChara2::eatAction1() {
    normalFood_->setVisible(true);
    playNormalFoodSound();
}

void MainChara2::CloseeatAction1() {
    normalFood_->setVisible(false);
}

void MainChara2::spEatAction() {
    if (!beginSpecialFood())
        return;
    stopAction();
    const QXFrameAnimation::Pictures bites{getFoodPicture(PICTURE_SPECIAL_FOOD_1),
                                           getFoodPicture(PICTURE_SPECIAL_FOOD_2)};
    // Set before the sprite is shown, or the last picture of the meal before would appear first.
    QXUtil::replaceSprite(specialFood_, bites.front());
    specialFood_->setVisible(true);
    specialFood_->runAction(act::sequence({
        QXFrameAnimation::createWithTimes(bites, SPECIAL_FOOD_FRAME_SECONDS, SPECIAL_FOOD_ROUNDS),
        act::hide(),
        act::call([this] { endSpecialFood(); }),
    }));
}

void MainChara2::moveCenter() {
    stopAction();
    setEnableAttention(false);
    body_->runAction(announcingArrival(body_->headFor(getCenterPoint(), MOVE_CENTER_SECONDS)));
}

void MainChara2::reactToTap() {
    // Not stopAction, which would also make her ignore taps.
    stopAllCharaActions();
    body_->startPoyonHead();
    setSerif(true);
    // Without a balloon, whose end sets her going again, she would stand still for good.
    if (!isSpeaking())
        startRandomAction();
}

void MainChara2::setSerif(bool restartIdle) {
    if (const std::optional<int> index = speakOneOf(lines_, [this, restartIdle] { endSerif(restartIdle); })) {
        // Indexes count from 0 and voices from 1. For heroine A at stage 3, index 0 plays
        // "voice_serif_A_0301.mp3".
        voice_.playVoice(*index + 1);
        body_->replaceFace(lines_[*index].face);
    }
}

void MainChara2::endSerif(bool restartIdle) {
    body_->replaceFace(HeroineBody::NORMAL_FACE);
    // Speech that was forced did not stop her idling, so there is nothing to restart.
    if (restartIdle)
        startRandomAction();
}

std::string MainChara2::getVoiceFile(int line) const {
    return format("voice_serif_%c_%02d%02d.mp3", getStage().chara == CharaType::A ? 'A' : 'B', getStage().stage, line);
}

void MainChara2::clearVoiceChache() const {
    voice_.clearVoiceChache(static_cast<int>(lines_.size()));
}
