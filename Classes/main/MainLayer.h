#pragma once

#include "config/Types.h"
#include "framework/Creatable.h"
#include "framework/QXBaseLayer.h"
#include "framework/Subscriptions.h"
#include "main/BackLayer.h"
#include "story/EndExpLRecoverPop.h"

#include <vector>

class AdCharaController;
class ExpCounter;
class ExpLargeButton;
class ExpLRecoverTimer;
class InfoOfferPop;
class InfoCharaController;
class MainChara2;
class MenuLayer;
class OutAttention;
class UpperMenu;
class VisitorController;

/// The main screen. Its children post what the player does; it leads them through meals and evolutions, opens the
/// popups over them, and leaves for the other screens.
class MainLayer final : public QXBaseLayer, public Creatable<MainLayer> {
public:
    /// The way by which the player has come.
    enum class FromType { Start, Outing, OutingWithVideo, OutingAsOnStart, Other, Ending };

    bool init() override;
    void init(CharaType chara, FromType from);

    /// Resumes play, unless a special meal or an evolution is under way: those resume it themselves.
    void startGame();
    void stopGame();
    void setMenuEnabled(bool enabled);

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override { onTouchEnded(touch); }

    // For the bottom menu.
    void btnShopTapped() { showItemPopup(); }
    void btnOutTapped() { transOtherScene(); }
    void btnDebugTapped() { transDebugScene(); }

    // For the wait for the refill video.
    void setExpLRecoverPopMovieEnabled() { refillVideoReady_ = true; }
    /// The refill popup does not show the wait.
    void setExpLRecoverPopMovieTime(int /*secondsLeft*/) {}

    // No control leads to the rest of the public members.
    void showMenuPopup();
    void showEndReviewPopup();
    /// While the request for a review is not active, asks the server whether it has become so.
    void checkWQServerAppReviewStatus();
    // For a video network or a sharing module to report to. The payloads say whether the player went through with it.
    void movieAdLoaded();
    void movieAdCompleted(const engine::Value& watched);
    void callbeckSnsTwitter(const engine::Value& posted);

private:
    /// Whatever is not `Ordinary` cannot be cut short by a popup or a reward.
    enum class Phase { Ordinary, SpecialMeal, Evolving, Leaving };

    // Building.
    void initCustomEvent();
    void listenToPopups();
    void listenToVisitors();
    void listenToFeeding();
    void initStagParam();
    void initBackLayer();
    void initChara();
    void initMenu();
    void initInfoChara();
    void initExpLRecoverTimer();
    void initAdChara();
    BackLayer::Type backgroundType() const;
    void setBGM();
    void playBGM();
    /// Back from a replay of the gallery.
    void playBGMEvent() { playBGM(); }
    void checkStart(FromType from);
    void checkFirstStory();

    // Playing.
    void enterPhase(Phase phase);
    void resumePlay();
    void setVisitorsEnabled(bool enabled);
    void showAttention();
    void hideAttention();
    void cancelAdCharaInfoChara();
    void movieEnabledAtAdChara();
    // Offers that this game does not make: the video offer of the ad character or of a video button, and the other
    // titles' instructions.
    void showMovieAdPopfromAdChara() {}
    void showMovieAdPopfromButton() {}
    void showOwnInstPopupEvent() {}
    void updateUpperMenuShowNew();

    // Meals.
    void charaEat();
    void ExpUpdate();
    void ExpSpUpdate();
    void ClosecharaEat();
    void stopEsaRensha();
    void charaSpEat();
    void endSpFoodAction();
    void endExCountUp();
    void checkShowExpLRecoverPopup();

    // Evolution.
    void beginEvolving();
    void startExpMaxAction();
    void expMaxAction();
    void checkEvolusionEvent();
    void startEvolutionEvent(const engine::Value& stage);
    void startEvolution(int stage);
    void storeEvolution() const;
    void evolutionParticle();
    void fadeInEffect();
    void onEvolutionFlashPeak();
    void onEvolutionFlashEnd();
    void replaceChara();
    void endReplaceChara();
    static void esaReset();
    void showStoryPopup();
    void closeStoryPopup();
    void checkReviewPopShow();
    bool isStageNew() const;
    void setShowListIconNew();

    // Popups.
    using CloseHandler = void (MainLayer::*)();
    /// Stops play until the popup has closed.
    void openOverPlay(QXBasePopup* popup, int z, int tag, CloseHandler close = &MainLayer::closePopupGeneral);
    // The popups' ends. Each resumes play.
    void closePopupGeneral() { startGame(); }
    void closePopupGeneralWithInste() { startGame(); }
    void closePopupWithEvolution() { startGame(); }
    /// The first help takes the place of a story's end.
    void closeHelpCallback(bool afterStory);
    /// Shows the popup of that tag again, and says whether there is one.
    bool reopen(int tag);
    template <class Popup>
    void openOneOverPlay(int z, int tag);
    void showHelpPopup(bool first);
    void showHelpPopupNormal() { showHelpPopup(false); }
    void showForkStoryPopup();
    void showForkQAPopup();
    void showForkConfirmPopup(const engine::Value& answer);
    void showListPopup(const engine::Value& fromStory);
    void closeListPopup(bool fromStory);
    void showEsaListPopup();
    void showMemoryPopup();
    void showItemPopup();
    void showShopPopup();
    void showSettingPopup();
    void showSpecialContentsPopup();
    void showSeriesWebPopup();
    void showExpLRecoverPopup();
    void showEndExpLRecoverPopup(EndExpLRecoverPop::Kind kind);
    // The info character's prompts. The payload is his look and type.
    void showInfoSnsPop(const engine::Value& visitor);
    void showInfoMoviePop(const engine::Value& visitor);
    void openInfoPop(InfoOfferPop* popup, int tag);
    void closeInfoPopCallback(bool accepted);
    void closeInfoPop();
    void showEndSnsPopup();

    // Rewards.
    static void grantItems(int count);
    void VrkADOK();
    void showEndMoviePop();
    void setExpLRecoverAllFromItem();
    void setExpLRecoverAllFromMovie();
    void showRefilledByVideo();
    void setExpLRecoverAll();
    void setExpLRecoverTimer();
    void connectWQServer();

    // The ways out. Only the first that is asked for is taken.
    bool beginLeaving();
    void removeCustomEvent();
    void transOtherScene();
    /// The payload is the price in bonus-stage items.
    void transBonusScene(const engine::Value& price);
    void transWebScene();
    void transEndingScene(int ending);
    void transDebugScene();

    CharaType chara_ = CharaType::A;
    int stage_ = 1;
    std::string music_;
    Phase phase_ = Phase::Ordinary;
    bool refillVideoReady_ = false;
    bool adCharaVideo_ = false;
    Subscriptions subscriptions_;

    BackLayer* background_ = nullptr;
    MainChara2* heroine_ = nullptr;
    MenuLayer* bottomMenu_ = nullptr;
    UpperMenu* topMenu_ = nullptr;
    ExpLargeButton* specialFood_ = nullptr;
    ExpCounter* gauge_ = nullptr;
    ExpLRecoverTimer* refillWait_ = nullptr;
    InfoCharaController* infoChara_ = nullptr;
    /// Null in a build without him.
    AdCharaController* adChara_ = nullptr;
    /// A touch is offered to them in this order.
    std::vector<VisitorController*> visitors_;
    /// Null until it is first needed.
    OutAttention* outingHint_ = nullptr;
};
