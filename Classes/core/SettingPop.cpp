/*
 * Builds a popup with a title and one slider row for each kind of volume, each starting at the
 * level that the game data holds. When a slider settles on another level, its callback sets the
 * level in the game data, saves it and has the audio engine load the volumes. The callbacks are
 * static and work on the shared game data and audio engine, so they need nothing from the popup
 * itself.
 */
#include "core/SettingPop.h"

#include "core/AudioEngineYH.h"
#include "core/GameDM.h"
#include "core/ParamLoader.h"
#include "core/SettingSlider.h"
#include "framework/QXUI.h"
#include "framework/VoicePlayer.h"

using namespace engine;

namespace {
constexpr int TAG_MUSIC = 0;
constexpr int TAG_SOUNDS = 1;
constexpr int TAG_VOICES = 2;
constexpr int Z_TEXTS = 10;
constexpr int Z_SLIDERS = 30;
constexpr int Z_CLOSE = 40;

constexpr float TITLE_Y = 588;
constexpr float MUSIC_Y = 400;
constexpr float SOUNDS_Y = 240;
constexpr float VOICES_Y = 130;
constexpr float SLIDER_X = 293;
constexpr float LABEL_X = 38;
constexpr float LABEL_DROP = 8;
constexpr LabelStyle TITLE_STYLE{.size = 27, .color = COLOR_POP_TITLE_TEXT};
constexpr LabelStyle LABEL_STYLE{.size = 28, .anchor = anchor::LEFT};

// The new level must be set in the game data before this call, or the save would still hold the
// old one.
void saveAndApplyVolumes() {
    gdm()->saveGameData();
    gam()->loadVolume();
}
}

bool SettingPop::init() {
    initModal(FRAME_MEDIUM);
    addTitle();
    addCloseButton(Z_CLOSE);
    addVolumeRow({Text::Music, MUSIC_Y, TAG_MUSIC}, gdm()->getVolumeLevelBGM(), callbackBGM);
    addVolumeRow({Text::Sounds, SOUNDS_Y, TAG_SOUNDS}, gdm()->getVolumeLevelSE(), callbackSE);
    // Without any enabled voice the row is left out, and the other two keep their places.
    if (VoicePlayer::isAnyEnabled())
        addVolumeRow({Text::Voices, VOICES_Y, TAG_VOICES}, gdm()->getVolumeLevelVOICE(), callbackVOICE);
    return true;
}

void SettingPop::addTitle() {
    Sprite* plate = addToFrame(QXUI::createSprite("pb_tittle.png", {frameCenterX(), TITLE_Y}), Z_TEXTS);
    // The label is a child of the plate, so its place is the middle of the plate's own area, not
    // of the frame.
    plate->addChild(QXUI::createLabel(text(Text::SettingsTitle), plate->getContentSize().center(), TITLE_STYLE));
}

void SettingPop::addVolumeRow(const Row& row, int level, std::function<void(int)> onChange) {
    // The label sits a little below the row's height: for the music row at 400 it stands at 392,
    // the slider at 400.
    addToFrame(QXUI::createLabel(text(row.label), {LABEL_X, row.y - LABEL_DROP}, LABEL_STYLE), Z_TEXTS);
    // `create` gives a slider without pictures; the gauge and the arrow come with the `init`
    // below.
    SettingSlider* slider = addToFrame(SettingSlider::create(), Z_SLIDERS, row.tag);
    // The last two arguments are a count and a level: levels run from 0 to MAX_VOLUME_LEVEL, hence
    // one more than the highest.
    slider->init("setting01.png", "setting03.png", {SLIDER_X, row.y}, MAX_VOLUME_LEVEL + 1, level);
    slider->addReplaceEventListener(std::move(onChange));
}

void SettingPop::callbackBGM(int level) {
    gdm()->setVolumeLevelBGM(level);
    saveAndApplyVolumes();
    gam()->setBgmVolume();
}

void SettingPop::callbackSE(int level) {
    gdm()->setVolumeLevelSE(level);
    saveAndApplyVolumes();
    // Comes after the volumes are loaded, so that the sound lets the player hear the new level.
    gam()->seButton();
}

void SettingPop::callbackVOICE(int level) {
    gdm()->setVolumeLevelVOICE(level);
    saveAndApplyVolumes();
}

void SettingPop::callbackNotif(int level) {
    // Any level but 0 switches notifications on.
    gdm()->setNotifEnabled(level != 0);
    gdm()->saveGameData();
}
