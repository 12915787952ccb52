#include "config/Sounds.h"
#include "config/Switches.h"
#include "core/AudioEngineYH.h"
#include "core/GameDM.h"
#include "core/SettingPop.h"
#include "core/SettingSlider.h"
#include "engine/scene/Sprite.h"
#include "main/MainScreenTest.h"
#include "platform/posix/PosixFileSystem.h"

using namespace engine;
using testing::ElementsAre;
using testing::Pointwise;

namespace {

constexpr const char* SETTINGS = "main_ui_menu_set.png";
constexpr int TAG_MUSIC = 0;
constexpr int TAG_SOUNDS = 1;
constexpr int TAG_VOICES = 2;
constexpr int TAG_GAUGE = 0;
constexpr int TAG_ARROW = 1;
constexpr Vec2 MUSIC_GAUGE{293, 400};
constexpr Vec2 SOUNDS_GAUGE{293, 240};
/// Where the arrow stands at each level, from its gauge.
constexpr Vec2 SILENT_POINT{295, -13};
constexpr Vec2 MIDDLE_POINT{150, 2};
constexpr Vec2 LOUDEST_POINT{5, 17};
/// Taps from the gauge's left end, in the third of each level.
constexpr float LOUDEST_TAP = 20;
constexpr float MIDDLE_TAP = 150;
constexpr float SILENT_TAP = 280;
constexpr float MIDDLE_MUSIC = 0.2F;
constexpr float LOUDEST_MUSIC = 0.5F;
constexpr float MIDDLE_EFFECTS = 0.3F;
constexpr auto UNTIL_SHE_LISTENS = 1.5s;

bool near(Vec2 point, Vec2 expected) {
    return (point - expected).length() < 0.01F;
}

/// The real files, and a voice for every line, which the game does not ship.
class FilesWithVoices final : public PosixFileSystem {
public:
    FilesWithVoices() : PosixFileSystem(Syncing::Off) {}
    bool exists(const std::string& path) override {
        return path.find("/voice_") != std::string::npos || PosixFileSystem::exists(path);
    }
};

class Settings : public MainScreen {
protected:
    void openSettings(const Progress& progress = {}) {
        start(progress);
        tapAndSettle(SETTINGS);
        ASSERT_NE(screen::find<SettingPop>(), nullptr);
    }

    static SettingSlider* slider(int tag) {
        return screen::find<SettingPop>()->getPopup()->getChildByTag<SettingSlider>(tag);
    }
    /// In the popup's frame, where the sliders lie.
    static Vec2 arrowOf(int tag) { return slider(tag)->getChildByTag<Sprite>(TAG_ARROW)->getPosition(); }
    static Vec2 gaugeOf(int tag) { return slider(tag)->getChildByTag<Sprite>(TAG_GAUGE)->getPosition(); }
    /// On the screen, from a point of the frame.
    static Vec2 onScreen(int tag, Vec2 point) { return slider(tag)->toScene(point); }

    void tapGauge(int tag, float fromLeft) {
        player.tap(onScreen(tag, gaugeOf(tag) + Vec2{fromLeft, 0}));
        player.nextFrame();
    }
    float musicVolume() { return device.getAudioDevice().getMusic()->volume; }
    /// The volume of the last sound effect.
    float effectVolume() { return device.getAudioDevice().getSounds().back()->volume; }
    /// The volume of the last voice; -1 when none has been heard.
    float voiceVolume() {
        const auto& sounds = device.getAudioDevice().getSounds();
        const auto voice = std::ranges::find_if(sounds.rbegin(), sounds.rend(),
                                                [](const auto& sound) { return sound->file.starts_with("voice_"); });
        return voice != sounds.rend() ? (*voice)->volume : -1;
    }
};

MATCHER(IsNear, "") {
    return near(std::get<0>(arg), std::get<1>(arg));
}

TEST_F(Settings, ShowTheTitleTwoRowsAndTheCloseButton) {
    openSettings();
    EXPECT_TRUE(screen::showsText(text(Text::SettingsTitle)));
    EXPECT_TRUE(screen::showsText(text(Text::Music)));
    EXPECT_TRUE(screen::showsText(text(Text::Sounds)));
    EXPECT_FALSE(screen::showsText(text(Text::Voices)));
    EXPECT_EQ(screen::findAll<SettingSlider>().size(), 2U);
    EXPECT_TRUE(offers(CLOSE));
    EXPECT_EQ(gaugeOf(TAG_MUSIC), MUSIC_GAUGE);
    EXPECT_EQ(gaugeOf(TAG_SOUNDS), SOUNDS_GAUGE);
    screenshot("settings");

    tapAndSettle(CLOSE);
    EXPECT_EQ(screen::find<SettingPop>(), nullptr);
    EXPECT_TRUE(isPlaying());
}

TEST_F(Settings, EachLevelHasItsPointOnTheSlopeAndTheStoredOneIsShown) {
    openSettings({.game = {{"VolumeBgm", 0}, {"VolumeSe", 1}}});
    const Vec2 p = MUSIC_GAUGE;
    const SettingSlider* music = slider(TAG_MUSIC);
    const std::vector<Vec2> points{music->levelToPoint(0), music->levelToPoint(1), music->levelToPoint(2)};
    EXPECT_THAT(points, Pointwise(IsNear(), std::vector<Vec2>{p + SILENT_POINT, p + MIDDLE_POINT, p + LOUDEST_POINT}));
    EXPECT_TRUE(near(arrowOf(TAG_MUSIC), p + SILENT_POINT));
    EXPECT_TRUE(near(arrowOf(TAG_SOUNDS), SOUNDS_GAUGE + MIDDLE_POINT));

    // The track is cut in thirds from the arrow's left end, whichever level's point lies nearer.
    const std::pair<float, int> taps[] = {{20, 2},  {150, 1}, {280, 0}, {2, 2},   {-40, 2},
                                          {400, 0}, {100, 2}, {103, 1}, {198, 1}, {200, 0}};
    for (const auto& [fromLeft, level] : taps)
        EXPECT_EQ(music->tapPointToLevel(p + Vec2{fromLeft, 0}), level) << fromLeft;
}

TEST_F(Settings, ATapOnTheGaugeSetsSavesAndAppliesTheLevelAtOnce) {
    openSettings();
    gam()->playBGMQB(BGM_OPENING, true);
    ASSERT_FLOAT_EQ(musicVolume(), MIDDLE_MUSIC);

    tapGauge(TAG_MUSIC, LOUDEST_TAP);
    EXPECT_EQ(savedGame("VolumeBgm"), 2);
    EXPECT_FLOAT_EQ(musicVolume(), LOUDEST_MUSIC);
    EXPECT_TRUE(near(arrowOf(TAG_MUSIC), MUSIC_GAUGE + LOUDEST_POINT));

    tapGauge(TAG_MUSIC, SILENT_TAP);
    EXPECT_EQ(savedGame("VolumeBgm"), 0);
    EXPECT_FLOAT_EQ(musicVolume(), 0.0F);
    EXPECT_EQ(music(), BGM_OPENING);

    const int clicks = countPlays(SE_BUTTON01);
    tapGauge(TAG_SOUNDS, SILENT_TAP);
    EXPECT_EQ(savedGame("VolumeSe"), 0);
    EXPECT_EQ(countPlays(SE_BUTTON01), clicks + 1);
    EXPECT_FLOAT_EQ(effectVolume(), 0.0F);
    tapGauge(TAG_SOUNDS, MIDDLE_TAP);
    EXPECT_FLOAT_EQ(effectVolume(), MIDDLE_EFFECTS);

    // The next start plays at the stored levels.
    restart();
    gam()->playBGMQB(BGM_OPENING, true);
    EXPECT_FLOAT_EQ(musicVolume(), 0.0F);
}

// Each row is set to a level that no other row has, so a row that set another's sounds would be heard.
TEST_F(Settings, WithTheVoicesSwitchedOnEachRowSetsItsOwnSounds) {
    const ScopedValue voices(VOICE_ENABLED_CHARA, true);
    device.setFileSystem(std::make_unique<FilesWithVoices>());
    openSettings();
    EXPECT_TRUE(screen::showsText(text(Text::Voices)));
    ASSERT_EQ(screen::findAll<SettingSlider>().size(), 3U);
    gam()->playBGMQB(BGM_OPENING, true);

    tapGauge(TAG_VOICES, MIDDLE_TAP);
    tapGauge(TAG_SOUNDS, SILENT_TAP);
    tapGauge(TAG_MUSIC, LOUDEST_TAP);
    EXPECT_EQ(savedGame("VolumeBgm"), 2);
    EXPECT_EQ(savedGame("VolumeSe"), 0);
    EXPECT_EQ(savedGame("VolumeVoice"), 1);
    EXPECT_FLOAT_EQ(musicVolume(), LOUDEST_MUSIC);
    tapAndSettle(CLOSE);
    EXPECT_EQ(device.getAudioDevice().getSounds().back()->file, SE_BUTTON01);
    EXPECT_FLOAT_EQ(effectVolume(), 0.0F);

    player.wait(UNTIL_SHE_LISTENS);
    tapHeroine();
    EXPECT_FLOAT_EQ(voiceVolume(), MIDDLE_EFFECTS);
    EXPECT_FLOAT_EQ(musicVolume(), LOUDEST_MUSIC);
}

TEST_F(Settings, TheCurrentLevelAgainChangesAndSavesNothing) {
    openSettings();
    std::filesystem::remove(pathOf(GAME_FILE));
    const int clicks = countPlays(SE_BUTTON01);
    tapGauge(TAG_MUSIC, MIDDLE_TAP);
    tapGauge(TAG_SOUNDS, 10);
    EXPECT_FALSE(std::filesystem::exists(pathOf(GAME_FILE)));
    EXPECT_EQ(countPlays(SE_BUTTON01), clicks);
    EXPECT_TRUE(near(arrowOf(TAG_MUSIC), MUSIC_GAUGE + MIDDLE_POINT));
}

TEST_F(Settings, TheArrowFollowsADragAlongTheSlopeAndStopsAtTheEnds) {
    openSettings();
    const Vec2 p = MUSIC_GAUGE;
    player.press(onScreen(TAG_MUSIC, arrowOf(TAG_MUSIC)));
    player.moveTo(onScreen(TAG_MUSIC, p + Vec2{-100, 60}));
    EXPECT_TRUE(near(arrowOf(TAG_MUSIC), p + LOUDEST_POINT));
    player.moveTo(onScreen(TAG_MUSIC, p + Vec2{500, 0}));
    EXPECT_TRUE(near(arrowOf(TAG_MUSIC), p + SILENT_POINT));
    // Half way, the arrow is half way up.
    player.moveTo(onScreen(TAG_MUSIC, p + Vec2{150, -200}));
    EXPECT_TRUE(near(arrowOf(TAG_MUSIC), p + MIDDLE_POINT));
    player.moveTo(onScreen(TAG_MUSIC, p + Vec2{290, 0}));
    player.release();
    EXPECT_EQ(savedGame("VolumeBgm"), 0);

    // Let go anywhere in the middle third, it takes the middle level and snaps to its point.
    player.press(onScreen(TAG_MUSIC, arrowOf(TAG_MUSIC)));
    player.moveTo(onScreen(TAG_MUSIC, p + Vec2{110, 0}));
    player.release();
    EXPECT_EQ(savedGame("VolumeBgm"), 1);
    EXPECT_TRUE(near(arrowOf(TAG_MUSIC), p + MIDDLE_POINT));
}

TEST_F(Settings, ACancelledDragSnapsBackAndChangesNothing) {
    openSettings();
    player.press(onScreen(TAG_MUSIC, arrowOf(TAG_MUSIC)));
    player.moveTo(onScreen(TAG_MUSIC, MUSIC_GAUGE + Vec2{10, 0}));
    player.cancelTouch();
    EXPECT_TRUE(near(arrowOf(TAG_MUSIC), MUSIC_GAUGE + MIDDLE_POINT));
    EXPECT_EQ(gdm()->getVolumeLevelBGM(), 1);
    EXPECT_EQ(savedGame("VolumeBgm"), 1);

    // The next touch begins afresh.
    tapGauge(TAG_MUSIC, LOUDEST_TAP);
    EXPECT_EQ(savedGame("VolumeBgm"), 2);
}

TEST_F(Settings, TheSliderWorksWhileThePopupIsStillGrowing) {
    start();
    tap(SETTINGS);
    // It grows from a tenth to 1.3 times its size in 0.2 s, and then shrinks back.
    player.wait(0.18s);
    const Sprite* frame = screen::find<SettingPop>()->getPopup();
    ASSERT_GT(frame->getScale().x, 1.05F);
    tapGauge(TAG_MUSIC, LOUDEST_TAP);
    EXPECT_EQ(savedGame("VolumeBgm"), 2);
    // A touch beside the gauge, though over where it will stand, is not taken.
    player.tap(frame->toScene(MUSIC_GAUGE + Vec2{MIDDLE_TAP, 0}) + Vec2{0, 40});
    EXPECT_EQ(savedGame("VolumeBgm"), 2);
}

}
