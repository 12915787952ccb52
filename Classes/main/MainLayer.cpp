/*
 * Runs one heroine's main screen: it builds the layers, answers events with popups, meals and
 * scene changes, and keeps a phase that says what may happen now. Play stops for a popup and comes
 * back through startGame, which refuses unless the phase is ordinary, so closing a popup cannot
 * set her going in the middle of a meal, an evolution or a departure. An evolution passes from the
 * full gauge to the walk to the centre, the saved new stage, the flash and the story, whose
 * closing ends the phase. Scene changes go through beginLeaving, after which no event is heard.
 */
#include "main/MainLayer.h"

#include "config/Constants.h"
#include "config/Events.h"
#include "config/Switches.h"
#include "core/AudioEngineYH.h"
#include "core/GameDM.h"
#include "core/HelpPop.h"
#include "core/InitScene.h"
#include "core/ParamLoader.h"
#include "core/SettingPop.h"
#include "core/TransScenes.h"
#include "core/UpdateInfoPopup.h"
#include "engine/base/Log.h"
#include "framework/QXUI.h"
#include "framework/QXUtil.h"
#include "main/ExpCounter.h"
#include "main/ExpLRecoverTimer.h"
#include "main/ExpLargeButton.h"
#include "main/MainChara2.h"
#include "main/MenuLayer.h"
#include "main/MenuPopup.h"
#include "main/OutAttention.h"
#include "main/ParticleController.h"
#include "main/UpperMenu.h"
#include "rewards/AdCharaController.h"
#include "rewards/EndMovieAdPop.h"
#include "rewards/EndReviewPop.h"
#include "rewards/EndSnsPop.h"
#include "rewards/HttpConnectForWQ.h"
#include "rewards/InfoCharaController.h"
#include "rewards/InfoMoviePop.h"
#include "rewards/InfoSnsPop.h"
#include "rewards/SeriesWebPopup.h"
#include "rewards/Vrkmanager.h"
#include "rewards/shop/ShopPopup.h"
#include "story/EsaListPopup.h"
#include "story/ExpLRecoverPop.h"
#include "story/ForkConfirmPopup.h"
#include "story/ForkQAPopup.h"
#include "story/ForkStoryPopup.h"
#include "story/ItemPop.h"
#include "story/ListPopup.h"
#include "story/MemoryPop.h"
#include "story/StoryPopup.h"

using namespace engine;

namespace {
// Tags have to stay distinct, because reopen and removeChildByTag find a child by its tag alone.
// Two popups that shared one would bring each other back.
constexpr int TAG_BACKGROUND = 0;
constexpr int TAG_HEROINE = 1;
constexpr int TAG_BOTTOM_MENU = 2;
constexpr int TAG_TOP_MENU = 3;
constexpr int TAG_SPECIAL_FOOD = 4;
constexpr int TAG_INFO_CHARA = 5;
constexpr int TAG_AD_CHARA = 6;
constexpr int TAG_HELP = 8;
constexpr int TAG_STORY = 10;
constexpr int TAG_FORK_STORY = 11;
constexpr int TAG_FORK_QUESTION = 12;
constexpr int TAG_MENU_POPUP = 13;
constexpr int TAG_LIST = 14;
constexpr int TAG_FOOD_LIST = 15;
constexpr int TAG_SHOP = 16;
constexpr int TAG_END_REVIEW = 19;
constexpr int TAG_ITEMS = 20;
constexpr int TAG_GALLERY = 21;
constexpr int TAG_INFO_SHARE = 22;
constexpr int TAG_INFO_VIDEO = 23;
constexpr int TAG_REFILL = 24;
constexpr int TAG_REFILLED = 25;
constexpr int TAG_SHARE_THANKS = 26;
constexpr int TAG_SETTINGS = 29;
constexpr int TAG_NEWS = 30;
constexpr int TAG_OTHER_TITLES = 31;
constexpr int TAG_GAUGE = 32;
constexpr int TAG_OUTING_HINT = 34;
constexpr int TAG_FLASH = 35;
constexpr int TAG_REFILL_WAIT = 36;

constexpr int Z_BACKGROUND = 0;
constexpr int Z_REFILL_WAIT = 1;
constexpr int Z_AD_CHARA = 90;
constexpr int Z_HEROINE = 100;
constexpr int Z_INFO_CHARA = 110;
constexpr int Z_TOP = 115;
constexpr int Z_BOTTOM = 120;
constexpr int Z_OUTING_HINT = 130;
// Popups lie over everything in play, which ends at 130. Front popups cover those, and the flash
// covers them all.
constexpr int Z_POPUP = 200;
constexpr int Z_FRONT_POPUP = 300;
constexpr int Z_FLASH = 500;

constexpr float WALK_DELAY = 0.2F;
constexpr float FLASH_DELAY = 0.7F;
constexpr float FLASH_RISE_SECONDS = 0.7F;
constexpr float FLASH_PEAK_SECONDS = 1;
constexpr float FLASH_FALL_SECONDS = 0.2F;
// Counted from the flash's peak. The flash is gone 1.2 seconds after it (1 + 0.2), which leaves
// 0.8 seconds with her new look before the rest of the screen follows.
constexpr float RESET_DELAY_AFTER_PEAK = 2;
constexpr float VIDEO_THANKS_DELAY = 0.2F;
constexpr float SHARE_THANKS_DELAY = 0.1F;

constexpr int FIRST_STAGE = 1;
// With a single stage beyond the normal ones there is nothing to choose, so no question is asked.
constexpr int FEWEST_BRANCHES = 2;
}

// Building.

bool MainLayer::init() {
    setTouchEnabled(true);
    setAndroidkeyControll();
    // The handlers use children that only the other init creates, so that one must have run before
    // any of these events is posted.
    initCustomEvent();
    InitScene::sharedInstance()->setStandup();
    Vrkmanager::getInstance()->registerScreen(this, true);
    return true;
}

void MainLayer::init(CharaType chara, FromType from) {
    chara_ = chara;
    // Comes first, because the music, the background, the heroine and the upper menu are all
    // chosen by the stage.
    initStagParam();
    setBGM();
    initBackLayer();
    initChara();
    initMenu();
    initInfoChara();
    initExpLRecoverTimer();
    playBGM();
    if (AD_CHARA_MAIN_ENABLED)
        initAdChara();
    // Comes last, because starting or stopping play reaches the heroine, the menus, the gauge and
    // the visitors.
    checkStart(from);
}

void MainLayer::initCustomEvent() {
    listenToPopups();
    listenToVisitors();
    listenToFeeding();
    subscriptions_.listen(EVENT_ADOK, this, &MainLayer::VrkADOK);
    subscriptions_.listen(CUSTOM_EVENT_EXPL_RECOVER_ALL_ITEM, this, &MainLayer::setExpLRecoverAllFromItem);
    subscriptions_.listen(CUSTOM_EVENT_TRANS_BONUSSCENE, this, &MainLayer::transBonusScene);
    subscriptions_.listen(CUSTOM_EVENT_TRANS_WEBSCENE, this, &MainLayer::transWebScene);
    subscriptions_.listen(CUSTOM_EVENT_MAIN_BGM_PLAY, this, &MainLayer::playBGMEvent);
    subscriptions_.listen(CUSTOM_EVENT_UPDATE_MENU_SHOW_NEW, this, &MainLayer::updateUpperMenuShowNew);
}

void MainLayer::listenToPopups() {
    subscriptions_.listen(CUSTOM_EVENT_POP_HELP_OPEN, this, &MainLayer::showHelpPopupNormal);
    subscriptions_.listen(CUSTOM_EVENT_POP_LIST_OPEN, this, &MainLayer::showListPopup);
    subscriptions_.listen(CUSTOM_EVENT_POP_ESALIST_OPEN, this, &MainLayer::showEsaListPopup);
    subscriptions_.listen(CUSTOM_EVENT_POP_STORY_OPEN, this, &MainLayer::showStoryPopup);
    subscriptions_.listen(CUSTOM_EVENT_POP_FORK_STORY_OPEN, this, &MainLayer::showForkStoryPopup);
    subscriptions_.listen(CUSTOM_EVENT_POP_FORK_QA_OPEN, this, &MainLayer::showForkQAPopup);
    subscriptions_.listen(CUSTOM_EVENT_POP_FORK_CONFIRM_OPEN, this, &MainLayer::showForkConfirmPopup);
    subscriptions_.listen(CUSTOM_EVENT_POP_MEMORY_OPEN, this, &MainLayer::showMemoryPopup);
    subscriptions_.listen(CUSTOM_EVENT_POP_SHOP_OPEN, this, &MainLayer::showShopPopup);
    subscriptions_.listen(CUSTOM_EVENT_POP_SETTING_OPEN, this, &MainLayer::showSettingPopup);
    subscriptions_.listen(CUSTOM_EVENT_POP_SC_OPEN, this, &MainLayer::showSpecialContentsPopup);
    subscriptions_.listen(CUSTOM_EVENT_POP_SERIES_WEB_OPEN, this, &MainLayer::showSeriesWebPopup);
    subscriptions_.listen(CUSTOM_EVENT_CHECK_POP_EXPL_RECOVER_OPEN, this, &MainLayer::checkShowExpLRecoverPopup);
    subscriptions_.listen(CUSTOM_EVENT_POP_OWN_INST_OPEN, this, &MainLayer::showOwnInstPopupEvent);
}

void MainLayer::listenToVisitors() {
    subscriptions_.listen(CUSTOM_EVENT_MOVIEAD_ENABLED_TO_ADCHARA_MAIN, this, &MainLayer::movieEnabledAtAdChara);
    subscriptions_.listen(CUSTOM_EVENT_ADCHARA_INFOCHARA_SHOW_CANCEL, this, &MainLayer::cancelAdCharaInfoChara);
    subscriptions_.listen(CUSTOM_EVENT_POP_INFO_SNS_OPEN, this, &MainLayer::showInfoSnsPop);
    subscriptions_.listen(CUSTOM_EVENT_POP_INFO_MOVIE_OPEN, this, &MainLayer::showInfoMoviePop);
    subscriptions_.listen(CUSTOM_EVENT_POP_INFO_CLOSE, this, &MainLayer::closeInfoPop);
    subscriptions_.listen(CUSTOM_EVENT_SHOW_MOVIEADPOP_FROM_ADCHARA_MAIN, this, &MainLayer::showMovieAdPopfromAdChara);
    subscriptions_.listen(CUSTOM_EVENT_SHOW_MOVIEADPOP_FROM_BUTTON, this, &MainLayer::showMovieAdPopfromButton);
}

void MainLayer::listenToFeeding() {
    subscriptions_.listen(CUSTOM_EVENT_CHARA_EAT_NORMAL_FOOD, this, &MainLayer::charaEat);
    subscriptions_.listen(EVENT_CLOSE_CHARA_EAT, this, &MainLayer::ClosecharaEat);
    subscriptions_.listen(CUSTOM_EVENT_RENSHABTN_STOP, this, &MainLayer::stopEsaRensha);
    subscriptions_.listen(CUSTOM_EVENT_CHARA_EAT_SP_FOOD, this, &MainLayer::charaSpEat);
    subscriptions_.listen(CUSTOM_EVENT_CHARA_END_EAT_SP_FOOD, this, &MainLayer::endSpFoodAction);
    subscriptions_.listen(CUSTOM_EVENT_EXP_COUNTER_MAX, this, &MainLayer::startExpMaxAction);
    subscriptions_.listen(CUSTOM_EVENT_EXP_COUNTER_UP, this, &MainLayer::endExCountUp);
    // The heroine posts this when moveCenter has brought her to the middle, and the evolution goes
    // on from there.
    subscriptions_.listen(CUSTOM_EVENT_CHARA_END_MOVE_CENTER, this, &MainLayer::checkEvolusionEvent);
    subscriptions_.listen(CUSTOM_EVENT_EVO_START, this, &MainLayer::startEvolutionEvent);
    // MainChara posts this at the end of her own flash. For MainChara2 the screen's flash calls
    // replaceChara directly.
    subscriptions_.listen(CUSTOM_EVENT_EVO_REPLACE_CHARA, this, &MainLayer::replaceChara);
}

void MainLayer::initStagParam() {
    stage_ = gdm()->getCharaStageNow(chara_);
}

void MainLayer::initBackLayer() {
    background_ = add<BackLayer>(Z_BACKGROUND, TAG_BACKGROUND);
    background_->init(backgroundType(), stage_);
}

void MainLayer::initChara() {
    heroine_ = add<MainChara2>(Z_HEROINE, TAG_HEROINE);
    heroine_->init(chara_, stage_, MainChara2::getCenterPoint(), false);
}

void MainLayer::initMenu() {
    bottomMenu_ = add<MenuLayer>(Z_BOTTOM, TAG_BOTTOM_MENU);
    bottomMenu_->init(chara_, this);
    topMenu_ = add<UpperMenu>(Z_TOP, TAG_TOP_MENU);
    topMenu_->init(chara_, stage_);
    specialFood_ = add<ExpLargeButton>(Z_BOTTOM, TAG_SPECIAL_FOOD);
    specialFood_->setChara(chara_);
    gauge_ = add<ExpCounter>(Z_TOP, TAG_GAUGE);
    gauge_->setChara(chara_);
}

void MainLayer::initInfoChara() {
    infoChara_ = add<InfoCharaController>(Z_INFO_CHARA, TAG_INFO_CHARA);
    infoChara_->init(VisitorController::mainScreenOf(chara_));
    visitors_.push_back(infoChara_);
}

void MainLayer::initExpLRecoverTimer() {
    refillWait_ = add<ExpLRecoverTimer>(Z_REFILL_WAIT, TAG_REFILL_WAIT);
    refillWait_->init(this);
}

// Runs only with the switch on, so users of adChara_ have to check it for null. It joins the
// visitors after infoChara_ and is therefore offered touches after it.
void MainLayer::initAdChara() {
    adChara_ = add<AdCharaController>(Z_AD_CHARA, TAG_AD_CHARA);
    adChara_->init(VisitorController::mainScreenOf(chara_));
    visitors_.push_back(adChara_);
}

BackLayer::Type MainLayer::backgroundType() const {
    return chara_ == CharaType::B ? BackLayer::Type::MainB : BackLayer::Type::MainA;
}

// Only chooses the file. An evolution depends on this: the old music stops when the gauge is full,
// the new file is chosen here, and it is first heard when the story opens.
void MainLayer::setBGM() {
    music_ = QXUtil::soundFile(ParamLoader::getStageMain(chara_, StageMain::Music, stage_));
}

void MainLayer::playBGM() {
    if (!music_.empty())
        gam()->playBGMQB(music_, true);
}

void MainLayer::checkStart(FromType from) {
    logDebug("[MainLayer::checkStart]");
    // Coming back from an outing goes straight to play. The other ways in may have a story to show
    // first.
    if (from == FromType::Outing || from == FromType::OutingWithVideo || from == FromType::Other) {
        startGame();
        return;
    }
    // showStoryPopup does not stop play itself. If no story is due, checkFirstStory starts play
    // again.
    stopGame();
    if (from == FromType::Ending)
        showStoryPopup();
    else
        checkFirstStory();
}

void MainLayer::checkFirstStory() {
    const auto flag = chara_ == CharaType::A ? GameDM::InitPlay::FirstStory : GameDM::InitPlay::FirstStoryOfB;
    // A run that ended before she was shown the story of her new stage shows it now.
    if (gdm()->isInitPlay(flag) && gdm()->getUnreadStory(chara_) != stage_) {
        startGame();
        return;
    }
    // Heroine A's is recorded when it has been read.
    if (chara_ == CharaType::B) {
        gdm()->setInitPlay(flag, true);
        gdm()->saveMainData();
    }
    showStoryPopup();
}

// Playing.

void MainLayer::startGame() {
    // Popups may close during a meal, an evolution or a departure. Their call ends here, and the
    // phase's own ending brings play back.
    if (phase_ != Phase::Ordinary)
        return;
    // A gauge is full at the start of play only when the last run ended before she could outgrow her stage: she does it
    // now, and keeps the food that she would otherwise be given for nothing. It takes play out of the ordinary at once,
    // so none of the ways back to play can start it twice.
    if (gauge_->isFullOfExperience()) {
        startExpMaxAction();
        return;
    }
    logDebug("MainLayer::startGame");
    setMenuEnabled(true);
    heroine_->startRandomAction();
    showAttention();
    setVisitorsEnabled(true);
    // Lets go of the rewards that enterPhase held. They stay held until play really starts, not
    // just until the phase is ordinary again.
    Vrkmanager::getInstance()->holdRewards(false);
}

// Leaves the phase as it is, so a plain startGame undoes it.
void MainLayer::stopGame() {
    logDebug("MainLayer::stopGame");
    // In the other phases she has been stopped already, and what she does now must come to its end.
    if (phase_ == Phase::Ordinary)
        heroine_->stopAction();
    setMenuEnabled(false);
    hideAttention();
    setVisitorsEnabled(false);
}

// Does not stop anything itself; callers see to the heroine and the menus.
void MainLayer::enterPhase(Phase phase) {
    phase_ = phase;
    Vrkmanager::getInstance()->holdRewards(true);
}

// Ends a meal or an evolution, unlike startGame, which respects them. Leaving is final: the
// subscriptions are gone by then, and startGame refuses.
void MainLayer::resumePlay() {
    if (phase_ != Phase::Leaving)
        phase_ = Phase::Ordinary;
    startGame();
}

void MainLayer::setMenuEnabled(bool enabled) {
    bottomMenu_->setMenuEnabled(enabled);
    topMenu_->setMenuEnabled(enabled);
    specialFood_->setMenuEnabled(enabled);
}

void MainLayer::setVisitorsEnabled(bool enabled) {
    for (VisitorController* visitor : visitors_)
        visitor->setEnabled(enabled);
}

void MainLayer::showAttention() {
    // Until transOtherScene has noted an outing for this heroine, the hint invites the player to
    // go out. After that, her own mark takes over.
    if (gdm()->isShowAttention(chara_)) {
        heroine_->setEnableAttention(true);
        return;
    }
    if (outingHint_ == nullptr)
        outingHint_ = add<OutAttention>(Z_OUTING_HINT, TAG_OUTING_HINT);
    outingHint_->show();
}

// Her mark is not handled here, since stopAction hides it together with the balloon. The hint is
// made on first use and may not exist yet.
void MainLayer::hideAttention() {
    if (outingHint_ != nullptr)
        outingHint_->hide();
}

bool MainLayer::onTouchBegan(const Touch& touch) {
    const auto takesTouch = [&touch](VisitorController* visitor) { return visitor->touchBegan(touch.location); };
    // The menu comes first, and the search stops at the first visitor that takes the touch, so one
    // touch never works two things.
    const bool taken = bottomMenu_->touchBegan(touch.location) || std::ranges::any_of(visitors_, takesTouch);
    if (!taken && chara_ == CharaType::A)
        heroine_->tapAction(touch.location);
    return true;
}

void MainLayer::onTouchEnded(const Touch&) {
    bottomMenu_->touchEnd();
}

void MainLayer::cancelAdCharaInfoChara() {
    for (VisitorController* visitor : visitors_)
        visitor->cancelShowChara();
}

void MainLayer::movieEnabledAtAdChara() {
    logDebug("MainLayer::movieEnabledAtAdChara");
    // Remembered until the video is over, when movieAdCompleted reads and clears it.
    adCharaVideo_ = true;
}

void MainLayer::updateUpperMenuShowNew() {
    topMenu_->updateShowNew();
}

// Meals.

void MainLayer::charaEat() {
    heroine_->eatAction1();
    ExpUpdate();
}

void MainLayer::ExpUpdate() {
    gauge_->addExp();
}

void MainLayer::ExpSpUpdate() {
    gauge_->addExpSp();
}

void MainLayer::ClosecharaEat() {
    heroine_->CloseeatAction1();
}

void MainLayer::stopEsaRensha() {
    bottomMenu_->stopRensha();
}

void MainLayer::charaSpEat() {
    // Set before the food and the experience are handled, so that any event they cause already
    // finds the meal under way.
    enterPhase(Phase::SpecialMeal);
    heroine_->spEatAction();
    ExpSpUpdate();
    setMenuEnabled(false);
}

// The end of the eating alone does not resume play. That waits for the gauge, in endExCountUp.
void MainLayer::endSpFoodAction() {
    specialFood_->endSpFoodAction();
}

void MainLayer::endExCountUp() {
    // If the meal filled the gauge, the phase may already be Evolving, and it must stay so until
    // the story has been closed.
    if (phase_ == Phase::SpecialMeal)
        phase_ = Phase::Ordinary;
    checkShowExpLRecoverPopup();
}

// Play goes on only while special food is left. With none, the offer of a refill opens instead.
void MainLayer::checkShowExpLRecoverPopup() {
    if (gdm()->getFoodSpecial(chara_) == 0)
        showExpLRecoverPopup();
    else
        startGame();
}

// Evolution.

void MainLayer::beginEvolving() {
    // Has to come before the phase changes: stopGame stops the heroine only in the ordinary phase,
    // so the other way round she would go on idling.
    stopGame();
    enterPhase(Phase::Evolving);
}

void MainLayer::startExpMaxAction() {
    // Both the gauge's event and startGame lead here. The second call must not send her walking
    // again or repeat the evolution.
    if (phase_ == Phase::Evolving)
        return;
    beginEvolving();
    gam()->stopBgm();
    scheduleOnce(&MainLayer::expMaxAction, WALK_DELAY);
}

void MainLayer::expMaxAction() {
    heroine_->moveCenter();
}

void MainLayer::checkEvolusionEvent() {
    // Counts how far she is beyond the normal stages. With 5 of them, stage 4 gives -1 and goes on
    // to stage 5, stage 5 gives 0 and may fork, and stage 7 gives 2, the number of the ending it
    // leads to.
    const int branch = stage_ - GameDM::getMaxNormalStage(chara_);
    if (branch == 0 && GameDM::getMaxExStage(chara_) >= FEWEST_BRANCHES)
        showForkStoryPopup();
    else if (branch <= 0)
        startEvolution(stage_ + 1);
    else if (branch <= MAX_ENDING)
        transEndingScene(branch);
}

// The stage comes with the event, so it need not be the next number. After a fork the phase is
// Evolving already, and beginning again only repeats what is switched off.
void MainLayer::startEvolutionEvent(const Value& stage) {
    beginEvolving();
    startEvolution(stage.asInt());
}

void MainLayer::startEvolution(int stage) {
    // Saving, the music and later the new look all read stage_, so it changes before any of them.
    stage_ = stage;
    storeEvolution();
    setBGM();
    if (chara_ == CharaType::A)
        gam()->seEvolutionA();
    else
        gam()->seEvolutionB();
    evolutionParticle();
    fadeInEffect();
}

void MainLayer::evolutionParticle() {
    ParticleController::evolution(this, {fromCenter().x, 0});
}

// In one change of both files, as the run may end under the flash: the new stage must not begin with the old one's
// full gauge, and its story is shown at the next start until she has been shown it.
void MainLayer::storeEvolution() const {
    gdm()->setCharaStageNow(chara_, stage_);
    gdm()->setExp(chara_, 0);
    gdm()->setExistFoodNormal(MAX_PICKUPS);
    gdm()->setUnreadStory(chara_, stage_);
    gdm()->saveDataAll();
}

void MainLayer::fadeInEffect() {
    // Leaves a single flash under the tag, so that removing it at the end takes away the right
    // one.
    removeChildByTag(TAG_FLASH);
    Node* flash = QXUI::createColorLayerFull(withOpacity(WHITE));
    // Starts unseen; the screen would otherwise be white through the delay of 0.7 seconds. The
    // peak comes at 1.4 seconds and the end at 2.6.
    flash->setOpacity(0);
    flash->runAction(act::sequence({act::delay(FLASH_DELAY), act::fadeIn(FLASH_RISE_SECONDS),
                                    act::call([this] { onEvolutionFlashPeak(); }), act::delay(FLASH_PEAK_SECONDS),
                                    act::fadeOut(FLASH_FALL_SECONDS), act::call([this] { onEvolutionFlashEnd(); })}));
    addChild(flash, Z_FLASH, TAG_FLASH);
}

void MainLayer::onEvolutionFlashPeak() {
    // Now that the white covers the whole screen, the change of body cannot be seen.
    replaceChara();
}

void MainLayer::onEvolutionFlashEnd() {
    removeChildByTag(TAG_FLASH);
}

// Only the heroine changes here. She then stands still until startGame sets her going, while the
// rest of the screen waits for endReplaceChara.
void MainLayer::replaceChara() {
    heroine_->evolusion(stage_);
    scheduleOnce(&MainLayer::endReplaceChara, RESET_DELAY_AFTER_PEAK);
}

void MainLayer::endReplaceChara() {
    background_->replaceBg(backgroundType(), stage_);
    // storeEvolution has already set the experience to 0, so reading it again empties the gauge.
    gauge_->updateGauge();
    bottomMenu_->replaceFood();
    topMenu_->setStage(stage_);
    esaReset();
    // The evolution depends on this last step: the phase stays Evolving until the story is closed
    // and resumePlay is reached.
    events().post(CUSTOM_EVENT_POP_STORY_OPEN);
}

// Sets the same count that storeEvolution saved, this time through saveGameData alone.
void MainLayer::esaReset() {
    gdm()->setExistFoodNormal(MAX_PICKUPS);
    gdm()->saveGameData();
}

void MainLayer::showStoryPopup() {
    // Comes before the check for an open popup, so the music starts even when the story is merely
    // shown again.
    playBGM();
    if (reopen(TAG_STORY))
        return;
    StoryPopup* popup = StoryPopup::create();
    popup->initPopup(chara_, stage_);
    openPopup(popup, Z_POPUP, TAG_STORY, [this] { closeStoryPopup(); });
}

void MainLayer::closeStoryPopup() {
    // Stages count from 1, so 0 stands for no unread story.
    gdm()->setUnreadStory(chara_, 0);
    if (gdm()->isInitPlay(GameDM::InitPlay::FirstStory)) {
        checkReviewPopShow();
    } else {
        gdm()->setInitPlay(GameDM::InitPlay::FirstStory, true);
        gdm()->saveMainData();
        // After the very first story the help comes before play, and closing it resumes play in
        // place of checkReviewPopShow.
        showHelpPopup(true);
    }
    setShowListIconNew();
}

// This is where a review would be asked for. The game never asks.
void MainLayer::checkReviewPopShow() {
    // With the end of the story's unread state.
    if (gdm()->getCharaStageNow(chara_) != FIRST_STAGE) {
        gdm()->addEvolutionCount(1);
        gdm()->saveDataAll();
    }
    resumePlay();
}

bool MainLayer::isStageNew() const {
    const int branch = stage_ - GameDM::getMaxNormalStage(chara_);
    // A branch is new until that branch is complete; branches count from 1 and their records from
    // 0, so branch 1 looks up 0. A normal stage is new only while this heroine has no cleared
    // ending, since reaching one led through the normal stages.
    return branch > 0 ? !gdm()->isCharaComplete(chara_, branch - 1) : gdm()->countClearedEndings(chara_) == 0;
}

void MainLayer::setShowListIconNew() {
    if (!isStageNew())
        return;
    // The list counts from 0, so stage 3 marks entry 2.
    gdm()->setShowNewOnList(chara_, stage_ - 1, true);
    if (ESA_LIST_ENABLED)
        gdm()->setShowNewOnEsaList(chara_, stage_ - 1, true);
    gdm()->saveGameData();
    topMenu_->updateShowNew();
}

// Popups.

void MainLayer::openOverPlay(QXBasePopup* popup, int z, int tag, CloseHandler close) {
    stopGame();
    openPopup(popup, z, tag, [this, close] { (this->*close)(); });
}

// Shows again a popup that is still a child of this layer. False means that there is none, and
// that the caller has to create and set it up.
bool MainLayer::reopen(int tag) {
    auto* popup = getChildByTag<QXBasePopup>(tag);
    if (popup != nullptr)
        popup->startShowPopup();
    return popup != nullptr;
}

// Fits popups that need nothing but create(). Those that must be told the heroine or the stage
// before they open have methods of their own.
template <class Popup>
void MainLayer::openOneOverPlay(int z, int tag) {
    if (!reopen(tag))
        openOverPlay(Popup::create(), z, tag, &MainLayer::closePopupGeneralWithInste);
}

void MainLayer::showHelpPopup(bool first) {
    stopGame();
    HelpPop* help = add<HelpPop>(Z_POPUP, TAG_HELP);
    help->init(first);
    help->addCloseEventListener([this](Ref*, bool afterStory) { closeHelpCallback(afterStory); });
}

void MainLayer::closeHelpCallback(bool afterStory) {
    // The first help follows a story, possibly one that ended an evolution, so the phase has to
    // end with it. Help opened at other times must leave a running phase alone.
    if (afterStory)
        resumePlay();
    else
        startGame();
}

void MainLayer::showForkStoryPopup() {
    stopGame();
    if (reopen(TAG_FORK_STORY))
        return;
    ForkStoryPopup* popup = ForkStoryPopup::create();
    popup->initPopup(chara_);
    // No close handler is given. During an evolution the way on is the event that carries the
    // chosen stage to startEvolutionEvent.
    openPopup(popup, Z_POPUP, TAG_FORK_STORY);
}

// Neither this popup nor the confirmation stops play; they count on showForkStoryPopup having done
// so.
void MainLayer::showForkQAPopup() {
    if (reopen(TAG_FORK_QUESTION))
        return;
    ForkQAPopup* popup = ForkQAPopup::create();
    popup->initPopup(chara_);
    openPopup(popup, Z_POPUP, TAG_FORK_QUESTION);
}

void MainLayer::showForkConfirmPopup(const Value& answer) {
    // Made anew each time, because it is set up for one answer, and given no tag, so it is never
    // reopened with an old one.
    ForkConfirmPopup* popup = ForkConfirmPopup::create();
    popup->initPopup(chara_, answer.asInt());
    openPopup(popup, Z_POPUP);
}

void MainLayer::showListPopup(const Value& fromStory) {
    stopGame();
    if (reopen(TAG_LIST))
        return;
    ListPopup* popup = ListPopup::create();
    popup->setChara(chara_, fromStory.asBool());
    popup->addCloseListEventListener([this](Ref*, bool openedFromStory) { closeListPopup(openedFromStory); });
    openPopup(popup, Z_POPUP, TAG_LIST);
}

void MainLayer::closeListPopup(bool fromStory) {
    if (!fromStory) {
        startGame();
        return;
    }
    // Opened from the story, the list also finishes the story's part: it clears the unread stage,
    // counts the evolution and resumes play, as closeStoryPopup does when the first story is long
    // read.
    gdm()->setUnreadStory(chara_, 0);
    checkReviewPopShow();
    setShowListIconNew();
}

void MainLayer::showEsaListPopup() {
    if (reopen(TAG_FOOD_LIST))
        return;
    EsaListPopup* popup = EsaListPopup::create();
    popup->setChara(chara_);
    openOverPlay(popup, Z_POPUP, TAG_FOOD_LIST, &MainLayer::closePopupGeneralWithInste);
}

void MainLayer::showMemoryPopup() {
    openOverPlay(MemoryPop::create(), Z_FRONT_POPUP, TAG_GALLERY, &MainLayer::closePopupGeneralWithInste);
}

void MainLayer::showItemPopup() {
    openOneOverPlay<ItemPop>(Z_POPUP, TAG_ITEMS);
}

void MainLayer::showShopPopup() {
    openOneOverPlay<ShopPopup>(Z_POPUP, TAG_SHOP);
}

void MainLayer::showSettingPopup() {
    openOverPlay(SettingPop::create(), Z_FRONT_POPUP, TAG_SETTINGS);
}

void MainLayer::showSpecialContentsPopup() {
    openOverPlay(UpdateInfoPopup::create(), Z_FRONT_POPUP, TAG_NEWS);
}

void MainLayer::showSeriesWebPopup() {
    openOneOverPlay<SeriesWebPopup>(Z_POPUP, TAG_OTHER_TITLES);
}

void MainLayer::showMenuPopup() {
    openOneOverPlay<MenuPopup>(Z_POPUP, TAG_MENU_POPUP);
}

void MainLayer::showEndReviewPopup() {
    openOneOverPlay<EndReviewPop>(Z_FRONT_POPUP, TAG_END_REVIEW);
}

void MainLayer::showExpLRecoverPopup() {
    ExpLRecoverPop* popup = ExpLRecoverPop::create();
    // Whether a video is ready is passed on as it stands now; setExpLRecoverTimer takes it back
    // after a refill by video.
    popup->init(chara_, refillVideoReady_);
    openOverPlay(popup, Z_FRONT_POPUP, TAG_REFILL);
}

void MainLayer::showEndExpLRecoverPopup(EndExpLRecoverPop::Kind kind) {
    EndExpLRecoverPop* popup = EndExpLRecoverPop::create();
    popup->init(kind);
    openPopup(popup, Z_FRONT_POPUP, TAG_REFILLED, [this] { closePopupGeneral(); });
}

void MainLayer::showInfoSnsPop(const Value& visitor) {
    InfoSnsPop* popup = InfoSnsPop::create();
    popup->init(chara_, visitor.at(InfoCharaController::POPUP_LOOK).asInt(), stage_);
    openInfoPop(popup, TAG_INFO_SHARE);
}

void MainLayer::showInfoMoviePop(const Value& visitor) {
    InfoMoviePop* popup = InfoMoviePop::create();
    popup->init(chara_, visitor.at(InfoCharaController::POPUP_LOOK).asInt());
    openInfoPop(popup, TAG_INFO_VIDEO);
}

// Play can return in two ways: through the answer, or through closeInfoPop when an event closes
// the offer.
void MainLayer::openInfoPop(InfoOfferPop* popup, int tag) {
    stopGame();
    popup->setAnswerListener([this](Ref*, bool accepted) { closeInfoPopCallback(accepted); });
    openPopup(popup, Z_FRONT_POPUP, tag);
}

void MainLayer::closeInfoPopCallback(bool accepted) {
    // Agreeing starts nothing that would resume play later, so play resumes either way.
    if (accepted) {
        infoChara_->goActionAnnounce();
        startGame();
    } else {
        // When play really starts, it enables the visitors, so the refusal is announced to a
        // visitor already enabled, while agreement is announced before that.
        startGame();
        infoChara_->closePopupAnnounce();
    }
}

void MainLayer::closeInfoPop() {
    InfoOfferPop::forceCloseChildren(*this, {TAG_INFO_SHARE, TAG_INFO_VIDEO});
    startGame();
}

// Rewards.

void MainLayer::grantItems(int count) {
    gdm()->addItemBonusStage(count);
    // Saved before the menu is told, so the items are kept even if the run ends during the menu's
    // animation.
    gdm()->saveGameData();
    events().post(CUSTOM_EVENT_MENU_ITEM_BALOON_ACTION);
}

void MainLayer::VrkADOK() {
    grantItems(ITEM_NUM_MOVIE_RECOVERY);
    // The items are already saved by now, so the short wait of 0.2 seconds before the thanks puts
    // nothing at risk.
    scheduleOnce(&MainLayer::showEndMoviePop, VIDEO_THANKS_DELAY);
}

void MainLayer::showEndMoviePop() {
    // Without a tag of its own, each reward gets a popup of its own instead of reopening the one
    // before.
    openOverPlay(EndMovieAdPop::create(), Z_POPUP, NO_TAG, &MainLayer::closePopupWithEvolution);
}

void MainLayer::setExpLRecoverAllFromItem() {
    showEndExpLRecoverPopup(EndExpLRecoverPop::Kind::Refilled);
    setExpLRecoverAll();
}

void MainLayer::setExpLRecoverAllFromMovie() {
    scheduleOnce(&MainLayer::showRefilledByVideo, VIDEO_THANKS_DELAY);
    setExpLRecoverAll();
    // Marks the refill as done. If the flag stayed set, movieAdCompleted would take the next video
    // for a refill too and grant no items.
    gdm()->setMovieTypeExpL(false);
    setExpLRecoverTimer();
}

void MainLayer::showRefilledByVideo() {
    showEndExpLRecoverPopup(EndExpLRecoverPop::Kind::RefilledByVideo);
}

void MainLayer::setExpLRecoverAll() {
    specialFood_->allRecover();
}

void MainLayer::setExpLRecoverTimer() {
    // The wait begins anew, so the refill popup gets no video to offer until this is set again.
    refillVideoReady_ = false;
    refillWait_->setTimer();
}

void MainLayer::movieAdLoaded() {
    infoChara_->requestAction();
}

void MainLayer::movieAdCompleted(const Value& watched) {
    gam()->resumeBgm();
    // Cleared whether or not the video was watched to its end, so that a broken-off one does not
    // count for the next.
    const bool fromAdChara = std::exchange(adCharaVideo_, false);
    if (!watched.asBool()) {
        startGame();
        return;
    }
    // Keeps play closed while the thanks popup is still waiting for its delay.
    stopGame();
    if (gdm()->isMovieTypeExpL()) {
        setExpLRecoverAllFromMovie();
        return;
    }
    VrkADOK();
    // Reached only by a video that gave items; one that refilled the food has returned above.
    if (fromAdChara && adChara_ != nullptr)
        adChara_->setTimerLong();
}

void MainLayer::callbeckSnsTwitter(const Value& posted) {
    // Nothing has been stopped yet, so a share that was not posted needs no restart.
    if (!posted.asBool())
        return;
    stopGame();
    grantItems(ITEM_NUM_POST_TWITTER);
    scheduleOnce(&MainLayer::showEndSnsPopup, SHARE_THANKS_DELAY);
}

void MainLayer::showEndSnsPopup() {
    openOverPlay(EndSnsPop::create(), Z_FRONT_POPUP, TAG_SHARE_THANKS);
}

void MainLayer::checkWQServerAppReviewStatus() {
    if (gdm()->getAppReviewStatus() == WQ_SERVER_STATUS_NG)
        connectWQServer();
}

void MainLayer::connectWQServer() {
    auto* client = add<HttpConnectForWQ>();
    // The listener captures nothing, so it works on the saved data alone and not on this layer.
    client->addHttpConnectEventListener([](Ref*, int status) {
        // The answer may come after the player has reviewed the game: then nothing may ask again.
        if (status != WQ_SERVER_STATUS_OK || gdm()->getAppReviewStatus() != WQ_SERVER_STATUS_NG)
            return;
        gdm()->setAppReviewStatus(WQ_SERVER_STATUS_OK);
        gdm()->saveMainData();
    });
    client->startConnect();
}

// Leaving.

bool MainLayer::beginLeaving() {
    if (phase_ == Phase::Leaving)
        return false;
    enterPhase(Phase::Leaving);
    stopEsaRensha();
    // From now on no event reaches this layer, so nothing can open a popup or begin an evolution
    // while the next scene is coming.
    removeCustomEvent();
    return true;
}

void MainLayer::removeCustomEvent() {
    subscriptions_.removeAll();
}

void MainLayer::transOtherScene() {
    if (!beginLeaving())
        return;
    // Set only once leaving is certain. On her return it makes showAttention choose her mark
    // instead of the outing hint.
    gdm()->setShowAttention(chara_, true);
    gts()->toSubScene();
}

void MainLayer::transBonusScene(const Value& price) {
    if (beginLeaving())
        gts()->toBonusScene(chara_, price.asInt());
}

void MainLayer::transWebScene() {
    if (beginLeaving())
        gts()->toWebScene(chara_);
}

// Reached at the end of an evolution's walk; Evolving gives way to Leaving, and stage_ stays as it
// is.
void MainLayer::transEndingScene(int ending) {
    if (beginLeaving())
        gts()->toEndingScene(chara_, ending);
}

void MainLayer::transDebugScene() {
    if (beginLeaving())
        gts()->toDebugScene();
}
