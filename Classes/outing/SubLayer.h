#pragma once

#include "config/TableKeys.h"
#include "config/Types.h"
#include "framework/Creatable.h"
#include "framework/QXBaseLayer.h"
#include "framework/Subscriptions.h"

#include <vector>

class AdCharaController;
class BonusCounter;
class EsaCounter;
class InfoCharaController;
class InfoOfferPop;
class PickupField;
class SubCharaBonusController;
class VisitorController;

/// The screen on which food is gathered: the outing, or the ten seconds of the bonus stage.
class SubLayer final : public QXBaseLayer, public Creatable<SubLayer> {
public:
    bool init() override;
    void initStage(SubLayerType type);
    /// The heroine to whom the bonus stage returns.
    void setChara(CharaType chara) { chara_ = chara; }
    /// The bonus-stage items that the bonus stage takes as it begins.
    void setPrice(int items) { price_ = items; }

    void onEnterTransitionDidFinish() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;

    // The ways out. Only the first that is asked for is taken.
    void btnMenuBackA() { transMainScene(CharaType::A); }
    void btnMenuBackB() { transMainScene(CharaType::B); }
    void transMainScene(CharaType chara);
    void transBonusScene();

    // For a video network or a sharing module to report to. The payloads say whether the player went through with it.
    void movieAdLoaded();
    void movieAdCompleted(const engine::Value& watched);
    void callbeckSnsTwitter(const engine::Value& posted);

    // For the close of a video's offer: one that was made on the way home, and the ad character's.
    void closeMovieAdPop();
    void closeMovieAdPopAtAdChara() { startGame(); }

private:
    void initStagParam();
    void initCustomEvent();
    void removeCustomEvent();
    void initOuting();
    void initBonusStage();
    void initVisitors();
    void playMusic(StageOut key) const;

    void startGame() { setVisitorsEnabled(true); }
    void stopGame() { setVisitorsEnabled(false); }
    void setVisitorsEnabled(bool enabled);
    void addCounter();
    /// Says whether this is the first time.
    bool beginLeaving();
    void returnMainScene() { transMainScene(chara_); }

    void startBounusCutin();
    void startBounusStage();
    void endBounusStage();
    void startBounusCutout();
    /// The bonus stage is over.
    void checkShowMovieAdPop() { returnMainScene(); }

    void movieEnabled();
    void movieEnabledAtAdChara() { adCharaVideo_ = true; }
    void cancelAdCharaInfoChara();
    void showEndMoviePop();
    void closeEndMoviePopCallback();
    void showEndSnsPopup();

    // The info character's prompts. The payload is his look and his type.
    void showInfoSnsPop(const engine::Value& visitor);
    void showInfoMoviePop(const engine::Value& visitor);
    void openInfoPop(InfoOfferPop* popup, int tag);
    void closeInfoPopCallback(bool accepted);
    void closeInfoPop();

    SubLayerType type_ = SubLayerType::Outing;
    int stage_ = 0;
    CharaType chara_ = CharaType::A;
    int price_ = 0;
    bool leaving_ = false;
    bool videoWatched_ = false;
    bool adCharaVideo_ = false;
    Subscriptions subscriptions_;

    PickupField* field_ = nullptr;
    EsaCounter* counter_ = nullptr;

    // The outing's. A touch is offered to the visitors in their order.
    InfoCharaController* infoChara_ = nullptr;
    AdCharaController* adChara_ = nullptr;
    std::vector<VisitorController*> visitors_;

    // The bonus stage's.
    SubCharaBonusController* bonusField_ = nullptr;
    BonusCounter* countdown_ = nullptr;
    engine::Sprite* banner_ = nullptr;
};
