/*
 * Runs the screen for gathering food, either as an outing with visiting characters or as a timed
 * bonus stage. init fixes the stage number and subscribes to the events; initStage then builds the
 * parts for the chosen mode, and play begins once the enter transition is over. Taken pickups
 * report through EVENT_EAT_ESA, which raises the counter, while videos, sharing and prompts switch
 * the visitors off and on around their popups. Both exits pass through beginLeaving, which lets
 * only the first request proceed.
 */
#include "outing/SubLayer.h"

#include "config/Constants.h"
#include "config/Events.h"
#include "config/Switches.h"
#include "core/AudioEngineYH.h"
#include "core/GameDM.h"
#include "core/ParamLoader.h"
#include "core/TransScenes.h"
#include "framework/QXUI.h"
#include "framework/QXUtil.h"
#include "main/BackLayer.h"
#include "main/ParticleController.h"
#include "outing/BonusCounter.h"
#include "outing/EsaCounter.h"
#include "outing/SubCharaBonusController.h"
#include "outing/SubCharaController.h"
#include "outing/SubMenuLayer.h"
#include "rewards/AdCharaController.h"
#include "rewards/EndMovieAdPop.h"
#include "rewards/EndSnsPop.h"
#include "rewards/InfoCharaController.h"
#include "rewards/InfoMoviePop.h"
#include "rewards/InfoSnsPop.h"
#include "rewards/Vrkmanager.h"

#include <algorithm>

using namespace engine;

namespace {
constexpr int TAG_BACKGROUND = 0;
constexpr int TAG_MENU = 1;
constexpr int TAG_INFO_SHARE = 2;
constexpr int TAG_INFO_VIDEO = 3;
constexpr int TAG_COUNTER = 5;
constexpr int TAG_OUTING_FIELD = 6;
constexpr int TAG_BONUS_FIELD = 7;
constexpr int TAG_BANNER = 8;
constexpr int TAG_COUNTDOWN = 9;
constexpr int TAG_INFO_CHARA = 10;
constexpr int TAG_AD_CHARA = 11;

constexpr int Z_BACKGROUND = 0;
constexpr int Z_AD_CHARA = 30;
constexpr int Z_INFO_CHARA = 60;
constexpr int Z_FIELD = 70;
constexpr int Z_COUNTER = 78;
constexpr int Z_MENU = 80;
constexpr int Z_INFO_POPUP = 100;
constexpr int Z_FRONT = 200;

constexpr float BANNER_BEYOND_EDGE = 320;
constexpr float BANNER_SLIDE_SECONDS = 2.5F;
constexpr float BANNER_PAUSE_SECONDS = 0.5F;
constexpr float VIDEO_THANKS_DELAY = 0.2F;
constexpr float SHARE_THANKS_DELAY = 0.1F;

// Slides the banner at mid height to the given x and calls `then` after 3 seconds: 2.5 of movement
// and 0.5 of rest.
Action slideBanner(float x, std::function<void()> then) {
    return act::sequence({act::moveTo(BANNER_SLIDE_SECONDS, {x, fromCenter().y}), act::delay(BANNER_PAUSE_SECONDS),
                          act::call(std::move(then))});
}

/// The info character's type, as his popup check posts it.
CharaType visitorType(const Value& visitor) {
    // Any value other than B's counts as A.
    return visitor.at(InfoCharaController::POPUP_TYPE).asInt() == static_cast<int>(CharaType::B) ? CharaType::B
                                                                                                 : CharaType::A;
}

void noteFirstOuting() {
    // Later outings return here, so the flag is written and saved only once.
    if (gdm()->isInitPlay(GameDM::InitPlay::Outing))
        return;
    gdm()->setInitPlay(GameDM::InitPlay::Outing, true);
    gdm()->saveMainData();
}
}

// Building.

bool SubLayer::init() {
    setTouchEnabled(true);
    setAndroidkeyControll();
    initStagParam();
    initCustomEvent();
    Vrkmanager::getInstance()->registerScreen(this, false);
    return true;
}

// Needs the stage number that init has worked out. The type is stored first, because
// onEnterTransitionDidFinish chooses by it as well.
void SubLayer::initStage(SubLayerType type) {
    type_ = type;
    counter_ = add<EsaCounter>(Z_COUNTER, TAG_COUNTER);
    if (type_ == SubLayerType::Outing)
        initOuting();
    else
        initBonusStage();
    // Common to both modes, so each of the two branches has to set field_ before this point.
    field_->setChara(stage_);
}

void SubLayer::initStagParam() {
    const int stageA = gdm()->getCharaStageNow(CharaType::A);
    const int stageB = gdm()->getCharaStageNow(CharaType::B);
    const auto leader = static_cast<CharaType>(ESA_STAGE_CHARA_SYNC);
    // The setting names the heroine whose stage counts; any other value takes the higher stage.
    // With A at 3 and B at 5, that gives 3, 5 or, for neither, 5.
    stage_ = leader == CharaType::A ? stageA : leader == CharaType::B ? stageB : std::max(stageA, stageB);
}

void SubLayer::initCustomEvent() {
    subscriptions_.listen(EVENT_EAT_ESA, this, &SubLayer::addCounter);
    subscriptions_.listen(EVENT_END_BOUNUS_STAGE, this, &SubLayer::endBounusStage);
    subscriptions_.listen(CUSTOM_EVENT_MOVIEAD_ENABLED_TO_SUBLAYER, this, &SubLayer::movieEnabled);
    subscriptions_.listen(CUSTOM_EVENT_MOVIEAD_ENABLED_TO_ADCHARA_SUB, this, &SubLayer::movieEnabledAtAdChara);
    subscriptions_.listen(CUSTOM_EVENT_ADCHARA_INFOCHARA_SHOW_CANCEL, this, &SubLayer::cancelAdCharaInfoChara);
    subscriptions_.listen(CUSTOM_EVENT_POP_INFO_SNS_OPEN, this, &SubLayer::showInfoSnsPop);
    subscriptions_.listen(CUSTOM_EVENT_POP_INFO_MOVIE_OPEN, this, &SubLayer::showInfoMoviePop);
    subscriptions_.listen(CUSTOM_EVENT_POP_INFO_CLOSE, this, &SubLayer::closeInfoPop);
}

void SubLayer::removeCustomEvent() {
    subscriptions_.removeAll();
}

void SubLayer::initOuting() {
    add<BackLayer>(Z_BACKGROUND, TAG_BACKGROUND)->init(BackLayer::Type::Outing, stage_);
    add<SubMenuLayer>(Z_MENU, TAG_MENU)->init(this);
    field_ = add<SubCharaController>(Z_FIELD, TAG_OUTING_FIELD);
    playMusic(StageOut::Music);
    initVisitors();
}

void SubLayer::initBonusStage() {
    add<BackLayer>(Z_BACKGROUND, TAG_BACKGROUND)->init(BackLayer::Type::BonusStage, stage_);
    countdown_ = add<BonusCounter>(Z_FRONT, TAG_COUNTDOWN);
    // One object under two pointers: field_ for what both modes share, bonusField_ for starting
    // and ending the bonus.
    field_ = bonusField_ = add<SubCharaBonusController>(Z_FIELD, TAG_BONUS_FIELD);
    playMusic(StageOut::BonusMusic);
}

void SubLayer::initVisitors() {
    infoChara_ = add<InfoCharaController>(Z_INFO_CHARA, TAG_INFO_CHARA);
    infoChara_->init(VisitorController::Place::Outing);
    adChara_ = add<AdCharaController>(Z_AD_CHARA, TAG_AD_CHARA);
    adChara_->init(VisitorController::Place::Outing);
    // The order decides who gets a touch first. In the bonus stage the list stays empty, so
    // startGame and stopGame have no effect there.
    visitors_ = {infoChara_, adChara_};
}

void SubLayer::playMusic(StageOut key) const {
    const std::string file = QXUtil::soundFile(ParamLoader::getStageOut(key, stage_));
    if (!file.empty())
        gam()->playBGMQB(file, true);
}

// Playing.

void SubLayer::onEnterTransitionDidFinish() {
    QXBaseLayer::onEnterTransitionDidFinish();
    // The outing is playable at once, whereas the bonus stage first shows its banner and starts
    // when that has come to rest.
    if (type_ == SubLayerType::Outing) {
        startGame();
        noteFirstOuting();
    } else {
        ParticleController::bonus(this, {fromCenter().x, 0});
        startBounusCutin();
    }
}

bool SubLayer::onTouchBegan(const Touch& touch) {
    const auto takesTouch = [&touch](VisitorController* visitor) { return visitor->touchBegan(touch.location); };
    // The search stops at the first visitor who takes the touch, so neither the later ones nor a
    // pickup beneath him react to it.
    if (std::ranges::none_of(visitors_, takesTouch))
        field_->touchBegan(touch.location);
    return true;
}

void SubLayer::onTouchMoved(const Touch& touch) {
    // Movement goes to the field without asking the visitors, even if the touch began on one of
    // them.
    field_->touchMoved(touch.location);
}

void SubLayer::setVisitorsEnabled(bool enabled) {
    for (VisitorController* visitor : visitors_)
        visitor->setEnabled(enabled);
}

void SubLayer::addCounter() {
    counter_->addCounter();
}

// Leaving.

void SubLayer::transMainScene(CharaType chara) {
    if (beginLeaving())
        gts()->toMainSceneFromOut(chara, false, videoWatched_);
}

void SubLayer::transBonusScene() {
    if (beginLeaving())
        gts()->toBonusScene(chara_, 0);
}

bool SubLayer::beginLeaving() {
    // exchange hands back the old value: false for the first request, which goes on, and true for
    // all later ones.
    if (std::exchange(leaving_, true))
        return false;
    // Has to come before the subscriptions are dropped. A flight that ends here still posts
    // EVENT_EAT_ESA, and addCounter must be there to receive it.
    field_->finishFlights();
    removeCustomEvent();
    return true;
}

// The bonus stage.

void SubLayer::startBounusCutin() {
    // Starts beyond the left edge, at x = -320, and slides to the centre.
    banner_ = QXUI::createSprite("bonus_start.png", {-BANNER_BEYOND_EDGE, fromCenter().y});
    addChild(banner_, Z_FRONT, TAG_BANNER);
    banner_->runAction(slideBanner(fromCenter().x, [this] { startBounusStage(); }));
}

// The price is set to 0 as it is read: a price of 2 books -2 items, and another call would book
// nothing.
void SubLayer::startBounusStage() {
    // In memory only: the next save, at the latest on the way home, writes it with the food gathered.
    gdm()->addItemBonusStage(-std::exchange(price_, 0));
    // Only hidden, because the closing banner uses the same sprite again.
    banner_->setVisible(false);
    bonusField_->startBonus();
    countdown_->startTimer();
}

void SubLayer::endBounusStage() {
    // Without a banner no bonus stage was begun, as on an outing, and the event is ignored.
    if (banner_ == nullptr)
        return;
    ParticleController::endBonus(this);
    bonusField_->endBonus();
    startBounusCutout();
}

void SubLayer::startBounusCutout() {
    QXUtil::replaceSprite(banner_, "bonus_end.png");
    // The sprite already rests at the centre after the opening slide; from here it leaves by the
    // right edge. On a screen 640 wide it ends at x = 960.
    banner_->setPosition(fromCenter());
    banner_->setVisible(true);
    banner_->runAction(slideBanner(visibleSize().width + BANNER_BEYOND_EDGE, [this] { checkShowMovieAdPop(); }));
}

// Videos and sharing.

void SubLayer::movieEnabled() {
    gdm()->setMovieAd02Time(QXUtil::getNowTimeSec());
    gdm()->saveGameData();
    // Passed on to the main scene when leaving, and read by closeMovieAdPop.
    videoWatched_ = true;
}

void SubLayer::cancelAdCharaInfoChara() {
    for (VisitorController* visitor : visitors_)
        visitor->cancelShowChara();
}

void SubLayer::movieAdLoaded() {
    // The bonus stage has no visitors, so the pointer is null there.
    if (infoChara_ != nullptr)
        infoChara_->requestAction();
}

void SubLayer::movieAdCompleted(const Value& watched) {
    // Done before the result is looked at, so the music comes back after an abandoned video too.
    gam()->resumeBgm();
    if (!watched.asBool()) {
        // Clearing the flag here matters: an abandoned video of the ad character must not mark the
        // next one as his. The player stays on the outing after his video, but goes home after any
        // other.
        if (!std::exchange(adCharaVideo_, false))
            closeEndMoviePopCallback();
        return;
    }
    gdm()->addItemBonusStage(ITEM_NUM_MOVIE_RECOVERY);
    // adCharaVideo_ stays set on this path, since closeEndMoviePopCallback still needs it to
    // choose where to go after the thanks.
    scheduleOnce(&SubLayer::showEndMoviePop, VIDEO_THANKS_DELAY);
    // The ad character has had his success, so his long wait replaces the short one.
    if (adCharaVideo_ && adChara_ != nullptr)
        adChara_->setTimerLong();
}

void SubLayer::showEndMoviePop() {
    stopGame();
    openPopup(EndMovieAdPop::create(), Z_FRONT, NO_TAG, [this] { closeEndMoviePopCallback(); });
}

void SubLayer::closeEndMoviePopCallback() {
    // Reads and clears the flag in one step: his video leads back to the outing, another one leads
    // home.
    if (std::exchange(adCharaVideo_, false))
        startGame();
    else
        returnMainScene();
}

void SubLayer::callbeckSnsTwitter(const Value& posted) {
    if (!posted.asBool())
        return;
    // The visitors are held back from here, not just from the popup's opening, so none can act
    // during the short delay. They return when the popup closes.
    stopGame();
    gdm()->addItemBonusStage(ITEM_NUM_POST_TWITTER);
    gdm()->saveGameData();
    scheduleOnce(&SubLayer::showEndSnsPopup, SHARE_THANKS_DELAY);
}

void SubLayer::showEndSnsPopup() {
    openPopup(EndSnsPop::create(), Z_FRONT, NO_TAG, [this] { startGame(); });
}

// The info character's prompts.

void SubLayer::showInfoSnsPop(const Value& visitor) {
    InfoSnsPop* popup = InfoSnsPop::create();
    popup->init(visitorType(visitor), visitor.at(InfoCharaController::POPUP_LOOK).asInt(), stage_);
    openInfoPop(popup, TAG_INFO_SHARE);
}

void SubLayer::showInfoMoviePop(const Value& visitor) {
    InfoMoviePop* popup = InfoMoviePop::create();
    popup->init(visitorType(visitor), visitor.at(InfoCharaController::POPUP_LOOK).asInt());
    openInfoPop(popup, TAG_INFO_VIDEO);
}

void SubLayer::openInfoPop(InfoOfferPop* popup, int tag) {
    stopGame();
    // The answer is what sets the visitors going again, through closeInfoPopCallback. A prompt
    // closed from outside gets the same from closeInfoPop.
    popup->setAnswerListener([this](Ref*, bool accepted) { closeInfoPopCallback(accepted); });
    openPopup(popup, Z_INFO_POPUP, tag);
}

void SubLayer::closeInfoPopCallback(bool accepted) {
    // Accepting and declining are both reported to the info character, and the visitors resume in
    // either case.
    if (infoChara_ != nullptr) {
        if (accepted)
            infoChara_->goActionAnnounce();
        else
            infoChara_->closePopupAnnounce();
    }
    startGame();
}

void SubLayer::closeInfoPop() {
    // Finds the prompts by the tags that openInfoPop gave them, so a new kind of prompt needs its
    // tag added here.
    InfoOfferPop::forceCloseChildren(*this, {TAG_INFO_SHARE, TAG_INFO_VIDEO});
    startGame();
}

void SubLayer::closeMovieAdPop() {
    // Once a video has been watched, the way home is left to closeEndMoviePopCallback, after the
    // thanks.
    if (!videoWatched_)
        returnMainScene();
}
