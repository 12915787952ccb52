/*
 * Shows the title picture with a blinking prompt and turns the first touch that misses the
 * character into a change of scene. The `init` without arguments only switches touches on;
 * `init(Type)` builds the screen and must follow it. Two flags guard the way out: `canTap_`
 * decides whether touches count, and `leaving_` keeps the scene from being changed twice. With
 * update news switched on, the screen also has the character and music.
 */
#include "core/TitleLayer.h"

#include "config/Layout.h"
#include "config/Switches.h"
#include "core/AudioEngineYH.h"
#include "core/GameDM.h"
#include "core/LangPopup.h"
#include "core/Languages.h"
#include "core/ParamLoader.h"
#include "core/PrivacyPolicyPopup.h"
#include "core/TitleChara.h"
#include "core/TransScenes.h"
#include "core/UpdateInfoPopup.h"
#include "engine/Services.h"
#include "framework/QXUI.h"
#include "framework/QXUtil.h"
#include "main/ParticleController.h"

using namespace engine;

namespace {
constexpr int TAG_SPLASH = 0;
constexpr int TAG_PROMPT = 4;
constexpr int TAG_LANGUAGE_POPUP = 7;
constexpr int TAG_PRIVACY_POPUP = 8;
constexpr int TAG_CHARA = 9;
constexpr int TAG_BACKGROUND = 1901;
constexpr int Z_BACKGROUND = 0;
constexpr int Z_SPLASH = 5;
constexpr int Z_PROMPT = 10;
constexpr int Z_CHARA = 20;
constexpr int Z_POPUP = 50;

constexpr float PROMPT_FONT_SIZE = 40;
constexpr float PROMPT_FADE_SECONDS = 1.5F;
constexpr int MUSIC_STAGE = 1;

void playTitleMusic() {
    // The music is named in a table, and a name that comes out empty leaves the title silent.
    const std::string music = QXUtil::soundFile(ParamLoader::getStageOut(StageOut::Music, MUSIC_STAGE));
    if (!music.empty())
        gam()->playBGMQB(music, true);
}
}

bool TitleLayer::init() {
    setTouchEnabled(true);
    return true;
}

void TitleLayer::init(Type) {
    setBackLayer(QXUtil::pictureFile(BG_OPENING), TAG_BACKGROUND, Z_BACKGROUND);
    // Comes before the prompt, which opens the screen to touches.
    setSplash(getLocaLizedLanguageWithDB());
    addPrompt();
    if (UPDATE_INFO_ENABLED) {
        addTitleChara();
        playTitleMusic();
    }
}

void TitleLayer::setSplash(Language language) {
    const std::string picture = getTitlePictureName(language);
    // The first call makes the sprite, and later ones swap its picture in place, so the layer
    // never holds two.
    if (splash_) {
        QXUtil::replaceSprite(splash_, picture);
    } else {
        splash_ = QXUI::createSprite(picture, {fromCenter().x, 0}, anchor::BOTTOM);
        addChild(splash_, Z_SPLASH, TAG_SPLASH);
    }
    // Fits the picture to the full height of the screen: one 1000 high on a screen of 1500 is
    // scaled by 1.5. It is done after a swap too, as the pictures may differ in size. A height of
    // 0 would divide by zero.
    if (const float height = splash_->getContentSize().height; height > 0)
        splash_->setScale(visibleSize().height / height);
}

void TitleLayer::addPrompt() {
    // Until here touches are turned away, so nobody can leave a screen that is still being built.
    canTap_ = true;
    Label* prompt = QXUI::createLabelOutline(TXT_TITLE_START, fromCenter({0, H_TITLE_START}), PROMPT_FONT_SIZE,
                                             COLOR_TITLE_START, COLOR_TITLE_START_OUTLINE, SIZE_OUTLINE_TITLE_START);
    prompt->runAction(
        act::forever(act::sequence({act::fadeIn(PROMPT_FADE_SECONDS), act::fadeOut(PROMPT_FADE_SECONDS)})));
    addChild(prompt, Z_PROMPT, TAG_PROMPT);
}

void TitleLayer::addTitleChara() {
    chara_ = TitleChara::create();
    chara_->addTapFukidashiEventListener([this] { showUpdateInfoPop(); });
    addChild(chara_, Z_CHARA, TAG_CHARA);
}

bool TitleLayer::onTouchBegan(const Touch& touch) {
    if (!canTap_)
        return false;
    ParticleController::tapIcon(this, touch.location);
    // Has to come before the way out below, which takes every other touch. `canTap_` stays set, so
    // the player can still leave after reading the news.
    if (chara_ && chara_->isCharaTap(touch.location)) {
        gam()->seButton();
        showUpdateInfoPop();
        return true;
    }
    // The fade takes a while, and further touches during it must have no effect.
    canTap_ = false;
    // The same switch decides whether title music was started at all.
    if (UPDATE_INFO_ENABLED)
        gam()->stopBgm();
    transSene();
    return true;
}

void TitleLayer::transSene() {
    // `canTap_` does not cover this method, since it can be called from outside without a touch.
    if (leaving_)
        return;
    leaving_ = true;
    if (gdm()->isInitPlay(GameDM::InitPlay::FirstStory))
        gts()->initMainScene();
    else
        gts()->toOpeningScene();
}

void TitleLayer::showLangPop() {
    // The callback runs when the popup closes; the player may have chosen another language, so the
    // title picture is set anew.
    openPopup(LangPopup::create(), Z_POPUP, TAG_LANGUAGE_POPUP, [this] { closeLangPopup(); });
}

void TitleLayer::closeLangPopup() {
    setSplash(getLocaLizedLanguageWithDB());
}

void TitleLayer::showPrivacyPolicyPopup() {
    openPopup(PrivacyPolicyPopup::create(), Z_POPUP, TAG_PRIVACY_POPUP);
}

void TitleLayer::showUpdateInfoPop() {
    // Reached from both the balloon and the character, and opened without a tag, unlike the other
    // two popups.
    openPopup(UpdateInfoPopup::create(), Z_POPUP);
}
