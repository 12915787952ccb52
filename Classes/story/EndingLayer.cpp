/*
 * Tells an ending page by page over a background, then fades that out to uncover the picture and
 * waits for a touch to move on. Progress is saved in init(), before the tale is told, so leaving
 * halfway does not lose the ending; a replay from the gallery saves nothing. finishTale() starts
 * the fade, the fade's end opens the touch, and checkTransScne() chooses where to go.
 */
#include "story/EndingLayer.h"

#include "config/Layout.h"
#include "core/AudioEngineYH.h"
#include "core/GameDM.h"
#include "core/ParamLoader.h"
#include "core/TransScenes.h"
#include "engine/Services.h"
#include "engine/base/Log.h"
#include "framework/QXUI.h"
#include "story/LeadClearPopup.h"
#include "story/Unlocks.h"

#include <array>
#include <utility>

using namespace engine;

namespace {

constexpr int Z_PICTURE = 10;
constexpr int Z_BACKGROUND = 20;
constexpr int Z_STORE = 40;
constexpr int Z_POPUP = 100;
constexpr float BUTTONS_Y = 285;
constexpr LabelStyle TEXT_STYLE{
    .size = 28, .color = COLOR_ENDING_TEXT, .box = {540, 670}, .align = TextHAlignment::Left};

constexpr float FADE_SECONDS = 3;
constexpr float TOUCH_DELAY = 2;

constexpr float STORE_START_SCALE = 0.5F;
constexpr float STORE_SWELL_SCALE = 1.3F;
constexpr float STORE_END_SCALE = 0.1F;
constexpr float STORE_SWELL_SECONDS = 0.3F;
constexpr float STORE_SETTLE_SECONDS = 0.1F;
constexpr float STORE_SHRINK_SECONDS = 0.2F;

// The normal pieces are in the order of the endings, with ending 1 at index 0.
struct Music {
    std::array<const char*, MAX_ENDING> normal;
    const char* real;
};
constexpr Music MUSIC_A{{BGM_ENDING_1_A, BGM_ENDING_2_A, BGM_ENDING_3_A}, BGM_ENDING_REAL_A};
constexpr Music MUSIC_B{{BGM_ENDING_1_B, BGM_ENDING_2_B, BGM_ENDING_3_B}, BGM_ENDING_REAL_B};

}

void EndingLayer::init(CharaType chara, int ending, bool fromGallery) {
    // These fields are set first, because isRealEnding() and the steps below read them. The
    // background must also exist before initText(), which puts the label and buttons on it.
    chara_ = chara;
    ending_ = ending;
    fromGallery_ = fromGallery;
    setTouchEnabled(true);
    background_ = initBackLayer(isRealEnding() ? BG_REAL_ENDING : BG_ENDING, Z_BACKGROUND);
    initImage();
    initText();
    if (!fromGallery)
        updateDB();
    startBGM();
}

bool EndingLayer::isRealEnding() const {
    return ending_ == finalEndingOf(chara_);
}

/// It waits under the background.
void EndingLayer::initImage() {
    addChild(QXUI::createSprite(format("end_%02d_%s.png", ending_, letterOf(chara_)), fromCenter()), Z_PICTURE);
}

void EndingLayer::initText() {
    initTale(ParamLoader::getEnding(chara_, ending_, isRealEnding()),
             {VoicePlayer::Kind::Ending, [this](int page) { return getVoiceFile(page); }},
             {.parent = background_,
              .label = QXUI::createLabel("", background_->getContentSize().center(), TEXT_STYLE),
              .buttons = buttonsCenter()});
}

Vec2 EndingLayer::buttonsCenter() const {
    return {background_->getContentSize().width / 2, BUTTONS_Y};
}

std::string EndingLayer::getVoiceFile(int page) const {
    // The final ending's voice files carry no letter. For the others, ending 2 on page 3 with the
    // letter A gives voice_END_A_0203.mp3.
    if (isRealEnding())
        return format("voice_END_REAL_%02d.mp3", page);
    return format("voice_END_%s_%02d%02d.mp3", letterOf(chara_), ending_, page);
}

void EndingLayer::startBGM() const {
    const Music& music = chara_ == CharaType::A ? MUSIC_A : MUSIC_B;
    if (isRealEnding())
        gam()->playBGMQB(music.real, true);
    else if (ending_ >= 1 && ending_ <= MAX_ENDING)
        gam()->playBGMQB(music.normal[ending_ - 1], true);
}

void EndingLayer::updateDB() const {
    // Endings count from 1 but their flags from 0. Only a first clear is recorded, so that seeing
    // an ending again does not bring its NEW mark back.
    if (!isRealEnding() && !gdm()->isCharaComplete(chara_, ending_ - 1))
        recordFirstClear();
    gdm()->setCharaStageNow(chara_, 1);
    gdm()->setExp(chara_, 0);
    gdm()->setExistFoodNormal(MAX_PICKUPS);
    // The ending and her new beginning, in one change of both files. Her first story awaits her on the main screen.
    gdm()->setUnreadStory(chara_, 1);
    gdm()->saveDataAll();
}

void EndingLayer::recordFirstClear() const {
    gdm()->setCharaComplete(chara_, ending_ - 1, true);
    gdm()->setShowNewOnMemory(chara_, ending_ - 1, true);
    // Asked after the flag is set, so that this clear can be the one that unlocks the final
    // ending.
    if (isFinalEndingUnlocked())
        gdm()->setShowNewOnRealMemory(true);
}

void EndingLayer::finishTale() {
    setBtnVisible(false);
    startFadeImage();
}

void EndingLayer::startFadeImage() {
    // Lets the fade reach the label and buttons on the background, which would otherwise stay in
    // front of the picture.
    background_->setOpacityCascades(true);
    // Touches count from 3 + 2 = 5 seconds after the tale ends, which leaves time to see the
    // picture.
    background_->runAction(
        act::sequence({act::fadeOut(FADE_SECONDS), act::delay(TOUCH_DELAY), act::call([this] { mayTouch_ = true; })}));
}

bool EndingLayer::onTouchBegan(const Touch&) {
    // The exchange uses the permission up, so a second touch cannot start another transition.
    if (!std::exchange(mayTouch_, false))
        return false;
    checkTransScne();
    return true;
}

void EndingLayer::checkTransScne() {
    // The order of the cases matters. The final ending is tested before the cleared ones, since
    // all of those may be cleared by then and it would lead to itself again.
    if (fromGallery_)
        gts()->toMainSceneFromMemory();
    else if (isRealEnding())
        transMainScene();
    else if (areAllEndingsCleared(chara_))
        gts()->toEndingScene(chara_, finalEndingOf(chara_));
    else
        showLeadClearPop();
}

void EndingLayer::showLeadClearPop() {
    auto* popup = LeadClearPopup::create();
    popup->setChara(chara_);
    // The main scene is entered from the popup's callback, not right after the popup opens.
    openPopup(popup, Z_POPUP, NO_TAG, [this] { transMainScene(); });
}

void EndingLayer::transMainScene() const {
    gts()->toMainSceneFromEnding(chara_);
}

void EndingLayer::showStoreButton() {
    // The button is made on first use and kept, since hiding does not remove it.
    if (storeButton_ == nullptr) {
        storeButton_ = QXUI::createButtonStore(buttonsCenter());
        storeButton_->setOnRelease([] { gam()->seButton(); });
        background_->addChild(storeButton_, Z_STORE);
    }
    // Each showing starts from half size, whatever scale the last hiding left, then swells to 1.3
    // in 0.3 seconds and settles at 1 in another 0.1.
    storeButton_->setScale(STORE_START_SCALE);
    storeButton_->runAction(act::sequence(
        {act::show(), act::scaleTo(STORE_SWELL_SECONDS, STORE_SWELL_SCALE), act::scaleTo(STORE_SETTLE_SECONDS, 1)}));
}

void EndingLayer::hideStoreButton() {
    // Hiding may be asked for before the button was ever made, and one already hidden needs no
    // second shrinking.
    if (storeButton_ != nullptr && storeButton_->isVisible())
        storeButton_->runAction(act::sequence({act::scaleTo(STORE_SHRINK_SECONDS, STORE_END_SCALE), act::hide()}));
}
