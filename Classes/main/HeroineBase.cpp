/*
 * Carries the state of a heroine on the main screen: the numbers and sounds of her stage, her
 * body, her speech and her special meal. initHeroine has to come before setBody, which gives a
 * balloon and an attention mark to CharaType::A alone, so other methods check both for null. The
 * mark invites a tap while speech awaits one, and the first tap enables speech for good in the
 * save data. Speech and meals each refuse a new start while the last one still holds them.
 */
#include "main/HeroineBase.h"

#include "config/Events.h"
#include "config/Layout.h"
#include "core/AudioEngineYH.h"
#include "core/GameDM.h"
#include "engine/Services.h"
#include "engine/input/EventDispatcher.h"
#include "framework/QXRandom.h"
#include "framework/QXUtil.h"
#include "main/AttentionMark.h"
#include "main/ParticleController.h"
#include "main/SpeechBalloon.h"

#include <algorithm>

using namespace engine;

namespace {
constexpr int Z_BODY = 2;
constexpr int Z_BALLOON = 50;
constexpr int Z_MARK = 60;
constexpr float MARK_RISE = 30;
constexpr float SPEECH_COOLDOWN_SECONDS = 1;
}

Vec2 HeroineBase::getCenterPoint() {
    return fromCenter({CHARA_CENTER_POS_X, CHARA_CENTER_POS_Y});
}

void HeroineBase::initHeroine(CharaType chara, int stage) {
    stage_.chara = chara;
    speechState_ = loadSpeechState(chara);
    setStage(stage);
}

HeroineBase::SpeechState HeroineBase::loadSpeechState(CharaType chara) {
    // This flag comes first: without it she awaits an outing, whatever the second flag says.
    if (!gdm()->isShowAttention(chara))
        return SpeechState::AwaitsOuting;
    return gdm()->isShowSerifAttention(chara) ? SpeechState::Enabled : SpeechState::AwaitsTap;
}

void HeroineBase::setStage(int stage) {
    stage_.stage = stage;
    // Cleared without the end event, so that a meal cut short by the new stage does not block the
    // next one.
    eatingSpecialFood_ = false;
    setMoveEnabled();
    initEatSe();
}

void HeroineBase::setMoveEnabled() {
    walker_ = stage_.getNumber(StageMain::Walks) != 0;
}

void HeroineBase::initEatSe() {
    normalFoodSound_ = stage_.getSound(StageMain::NormalFoodSound);
    specialFoodSound_ = stage_.getSound(StageMain::SpecialFoodSound);
}

void HeroineBase::setBody(Sprite* body) {
    // The balloon and the mark hang on the old body and leave with it, which is why new ones are
    // made below.
    if (body_ != nullptr)
        body_->removeFromParent();
    body_ = body;
    addChild(body, Z_BODY);
    if (stage_.chara == CharaType::A) {
        initSerif();
        setAttention();
    }
}

void HeroineBase::initSerif() {
    balloon_ = make<SpeechBalloon>();
    body_->addChild(balloon_, Z_BALLOON);
}

void HeroineBase::setAttention() {
    const Vec2 overHerHead{body_->getContentSize().width / 2, H_MAIN_CHARA_ATTENTION};
    mark_ = make<AttentionMark>("main_ui_attention_2.png", overHerHead, MARK_RISE);
    mark_->setAnchor(anchor::BOTTOM);
    // Stays hidden until checkShowAttention finds that it is due.
    mark_->hide();
    body_->addChild(mark_, Z_MARK);
}

void HeroineBase::flipChara(bool flipped) {
    body_->setFlippedX(flipped);
}

void HeroineBase::setEnableChildAll() {
    setTapEnabled(true);
    checkShowAttention();
}

void HeroineBase::setDisableChildAll() {
    setTapEnabled(false);
    // Hides the mark but leaves `attentionEnabled_` alone, so setEnableChildAll can bring it back
    // if it is still due.
    checkhideChildrenLayer();
}

void HeroineBase::setEnableAttention(bool enabled) {
    attentionEnabled_ = enabled;
    checkShowAttention();
}

void HeroineBase::checkShowAttention() {
    if (mark_ == nullptr)
        return;
    if (attentionEnabled_ && speechState_ == SpeechState::AwaitsTap)
        mark_->show();
    else
        mark_->hide();
}

void HeroineBase::checkhideChildrenLayer() {
    if (mark_ != nullptr)
        mark_->hide();
    if (balloon_ != nullptr)
        balloon_->hideSerif();
}

bool HeroineBase::isTap(Vec2 point) const {
    // Needs a body, so setBody must have been called.
    return QXUtil::getRectWithSprite(body_).contains(point);
}

bool HeroineBase::tapAction(Vec2 point) {
    if (!tapEnabled_ || !isTap(point))
        return false;
    // Comes before the reaction, so that speakOneOf no longer refuses a line on the very first
    // tap.
    enableSpeech();
    reactToTap();
    ParticleController::tapChara(this, point);
    return true;
}

void HeroineBase::enableSpeech() {
    if (speechState_ == SpeechState::Enabled)
        return;
    speechState_ = SpeechState::Enabled;
    gdm()->setShowSerifAttention(stage_.chara, true);
    gdm()->saveMainData();
    // The state is no longer AwaitsTap, so this takes the mark away.
    checkShowAttention();
}

HeroineBase::Lines HeroineBase::readLines() const {
    // Without lines, speakOneOf gives nothing back.
    if (stage_.chara != CharaType::A)
        return {};
    Lines lines = ParamLoader::getSerifText(stage_.chara, stage_.stage);
    // Blank entries of the table go out, so that she is not given an empty balloon. An index from
    // speakOneOf therefore counts in the shortened list, not in the table.
    std::erase(lines, ParamLoader::SpokenLine{});
    return lines;
}

std::optional<int> HeroineBase::speakOneOf(const Lines& lines, std::function<void()> onEnd) {
    // A refused line also drops `onEnd`, which is then not called. The caller learns of it by the
    // empty result.
    if (speechState_ != SpeechState::Enabled || coolingDown_ || balloon_ == nullptr || lines.empty())
        return std::nullopt;
    coolingDown_ = true;
    // The second counts from the start of the line, not from its end.
    scheduleOnce(&HeroineBase::endSerifDelay, SPEECH_COOLDOWN_SECONDS);

    // The list is not empty here, so the upper bound is at least 0. A single line gives the range
    // 0 to 0.
    const int index = grd()->randomIntAtOnce(0, static_cast<int>(lines.size()) - 1);
    balloon_->setPosition(getBalloonPosition());
    balloon_->startShowSerif(lines[index].text, std::move(onEnd));
    return index;
}

Vec2 HeroineBase::getBalloonPosition() const {
    // A walker strays so near the edges that a balloon right over her head would have its text cut off.
    const float margin = balloon_->getContentSize().width / 2;
    const float x = body_->getPosition().x;
    // Zero while the balloon fits. On a screen 640 wide, a balloon of 300 has a margin of 150, so
    // a heroine at 60 gets a shift of 90. The balloon must not be wider than the screen, or the
    // bounds of the clamp would cross.
    const float shift = std::clamp(x, margin, visibleSize().width - margin) - x;
    const auto& heights = stage_.chara == CharaType::A ? H_MAIN_CHARA_SERIFS_A : H_MAIN_CHARA_SERIFS_B;
    // Measured within the body, as the balloon is its child. Stages count from 1, the table of
    // heights from 0.
    return {body_->getContentSize().width / 2 + shift, H_MAIN_CHARA_SERIF + heights[stage_.stage - 1]};
}

bool HeroineBase::isSpeaking() const {
    return balloon_ != nullptr && balloon_->isVisible();
}

void HeroineBase::playNormalFoodSound() const {
    gam()->seEsaSmall(normalFoodSound_);
}

bool HeroineBase::beginSpecialFood() {
    // Once this method has returned true, it refuses further meals until endSpecialFood or a new
    // stage clears the flag.
    if (eatingSpecialFood_)
        return false;
    eatingSpecialFood_ = true;
    gam()->seEsaLarge(specialFoodSound_);
    return true;
}

void HeroineBase::endSpecialFood() {
    // Cleared before the event goes out, so that a listener can already begin the next meal.
    eatingSpecialFood_ = false;
    events().post(CUSTOM_EVENT_CHARA_END_EAT_SP_FOOD);
}

Action HeroineBase::announcingArrival(const Action& move) {
    // The event follows the move in one sequence, so a move that is stopped on the way does not
    // announce an arrival.
    return act::sequence({move, act::call([] { events().post(CUSTOM_EVENT_CHARA_END_MOVE_CENTER); })});
}
