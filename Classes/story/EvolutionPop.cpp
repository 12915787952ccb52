/*
 * Builds the evolution popup with its pieces hidden, then reveals them on a timeline. initPopup
 * stores the stage first, because the title, the heroine and the sound are looked up by it.
 * endShowPopup starts the entrance, and its delays are tuned to one another. The movie button only
 * lowers a flag that isMovieUsable reports and movieEnabled raises again.
 */
#include "story/EvolutionPop.h"

#include "config/Events.h"
#include "config/Layout.h"
#include "config/Switches.h"
#include "core/AudioEngineYH.h"
#include "core/GameDM.h"
#include "core/ParamLoader.h"
#include "engine/Services.h"
#include "engine/input/EventDispatcher.h"
#include "engine/ports/Platform.h"
#include "framework/QXUI.h"
#include "framework/QXUtil.h"
#include "story/ListChara.h"
#include "story/TitlePlate.h"

using namespace engine;

namespace {

constexpr int TAG_CLOSE = 3;
constexpr int Z_CONTENTS = 10;
constexpr int Z_BUTTONS = 30;

// From the middle of the frame's bottom edge.
constexpr Vec2 COMPLETION_OFFSET{276, 837};
constexpr Vec2 SHARE_OFFSET{-145, 377};
constexpr Vec2 MOVIE_OFFSET{145, 377};
constexpr float HEROINE_Y = 537;
constexpr float BODY_Y = 477;

constexpr float TITLE_FONT_SIZE = 27;
constexpr LabelStyle COMPLETION_STYLE{.size = 30, .anchor = anchor::RIGHT};
constexpr LabelStyle BODY_STYLE{.size = 26, .box = {550, 120}};

// The entrance, in seconds.
constexpr float CONTENTS_DELAY = 0.2F;
constexpr float BODY_DELAY = 1;
constexpr float FADE_SECONDS = 1.5F;
constexpr float BUTTONS_DELAY = 2;
constexpr float SECOND_BUTTON_LAG = 0.2F;
constexpr float CLOSE_DELAY = 2.7F;
constexpr float SWELL_SECONDS = 0.5F;
constexpr float SETTLE_SECONDS = 0.2F;
constexpr float START_SCALE = 0.5F;
constexpr float SWELL_SCALE = 1.2F;

// The node has to be hidden beforehand: it shrinks to half size at once, waits, and appears only
// when the delay is over. It then overshoots to 1.2 and settles at 1, which takes 0.7 seconds in
// all.
void swellIn(Node* node, float delay) {
    node->setScale(START_SCALE);
    node->runAction(act::sequence(
        {act::delay(delay), act::show(), act::scaleTo(SWELL_SECONDS, SWELL_SCALE), act::scaleTo(SETTLE_SECONDS, 1)}));
}

}

void EvolutionPop::initPopup(CharaType chara, int stage) {
    stage_ = stage;
    initModal(FRAME_LARGE);
    initContents(chara);
    initHeroine(chara);
    initMenu();
}

void EvolutionPop::initContents(CharaType chara) {
    title_ = addToFrame(make<TitlePlate>(frameCenterX(), TITLE_FONT_SIZE), Z_CONTENTS);
    title_->getLabel()->setText(ParamLoader::getEvolutionName(chara, stage_));
    title_->setVisible(false);

    const std::string completion = text(Text::Completion, gdm()->getCmpPer());
    const Vec2 position = Vec2{frameCenterX(), 0} + COMPLETION_OFFSET;
    completion_ = addToFrame(QXUI::createLabel(completion, position, COMPLETION_STYLE), Z_CONTENTS);
    completion_->setVisible(false);

    body_ = addToFrame(QXUI::createLabel(text(Text::Evolved), {frameCenterX(), BODY_Y}, BODY_STYLE), Z_CONTENTS);
    // Hidden by opacity and not by visibility, because its entrance is a fade.
    body_->setOpacity(0);
}

void EvolutionPop::initHeroine(CharaType chara) {
    heroine_ = addToFrame(ListChara::create(), Z_CONTENTS);
    heroine_->setChara(stage_, chara, {frameCenterX(), HEROINE_Y}, EVOLUTION_POP_CHARA_ESA);
    // Has to follow setChara, which ends by setting the scale of the list popup and would
    // overwrite this one.
    heroine_->setCharaScale(SCALE_CHARA_EVO_POUP);
    heroine_->setCharaOpacity(0);
}

void EvolutionPop::initMenu() {
    const Vec2 base{frameCenterX(), 0};
    shareButton_ = addToFrame(QXUI::createButtonShareL(base + SHARE_OFFSET), Z_BUTTONS);
    shareButton_->setOnRelease([] { gam()->seButton(); });
    movieButton_ = addToFrame(QXUI::createButtonMovieL(base + MOVIE_OFFSET), Z_BUTTONS);
    onTap(movieButton_, [this] { movieUsable_ = false; });
    Button* close = addCloseButton(Z_BUTTONS, TAG_CLOSE);
    onTap(close, [this] { closeButtonTouched(); });
    for (Button* button : {shareButton_, movieButton_, close})
        button->setVisible(false);
}

// Counted from this call, the title swells at 0 seconds, the heroine fades in from 0.2 to 1.7, the
// share button comes at 2.0 and the movie button at 2.2. The close button is given 2.7, the moment
// at which the body text has faded in.
void EvolutionPop::endShowPopup() {
    startShowTitle();
    startShowContents(CONTENTS_DELAY);
    showMainButton(BUTTONS_DELAY);
    showCloseButtonAction(CLOSE_DELAY, false, TAG_CLOSE);
}

void EvolutionPop::startShowTitle() {
    swellIn(title_, 0);
}

void EvolutionPop::startShowContents(float delay) {
    scheduleOnce(&EvolutionPop::contentsDelayFinished, delay);
}

void EvolutionPop::contentsDelayFinished() {
    heroine_->startCharaFadeIn(FADE_SECONDS);
    // The completion label waits for the end of the fade: 0.2 + 1 + 1.5 makes 2.7 seconds after
    // endShowPopup.
    body_->runAction(act::sequence(
        {act::delay(BODY_DELAY), act::fadeIn(FADE_SECONDS), act::call([this] { completion_->setVisible(true); })}));
    playSE();
}

void EvolutionPop::showMainButton(float delay) {
    swellIn(shareButton_, delay);
    swellIn(movieButton_, delay + SECOND_BUTTON_LAG);
}

// The sound is looked up in the table of CharaType::A whoever the heroine is; only the stage
// varies.
void EvolutionPop::playSE() const {
    gam()->seEsaSmall(QXUtil::soundFile(ParamLoader::getStageMain(CharaType::A, StageMain::NormalFoodSound, stage_)));
}

void EvolutionPop::setMenuEnabled(bool enabled) {
    QXUI::buttonSetEnableManual(shareButton_, enabled);
    QXUI::buttonSetEnableManual(movieButton_, enabled);
}

void EvolutionPop::movieEnabled() {
    platform().showMessageBox("", text(Text::VideoUnavailable));
    movieUsable_ = true;
}

// The popup leaves the scene before the event goes out, so it is no longer in the tree when the
// story popup is asked for. Nothing may read a member after the removal.
void EvolutionPop::closeButtonTouched() {
    removeFromParent();
    events().post(CUSTOM_EVENT_POP_STORY_OPEN);
}
