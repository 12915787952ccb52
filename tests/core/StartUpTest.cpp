/*
 * Starts the game on the test device and checks what start-up, leaving and coming back do to the
 * screen, the saved files and the music. Tests about loading call launch() and move the clock
 * themselves, while those that need a running game begin with startAtTitle(). Whatever start-up
 * should find, such as a frame size, leftover files or stored progress, is put in place before the
 * launch.
 */
#include "config/Events.h"
#include "core/AudioEngineYH.h"
#include "core/GameDM.h"
#include "core/TitleLayer.h"
#include "core/TransScenes.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "support/GameTest.h"

using namespace engine;

using StartUp = GameTest;

TEST_F(StartUp, TheDesignSizeFollowsTheFrameAndTheLoadingPictureFillsItsWidth) {
    // Three rows keep the frame's proportions: 1286 * 1080 / 1920 = 723.375, 650 * 2160 / 1080 =
    // 1300 and 852 * 1920 / 1200 = 1363.2. The other two do not: the third would need a height of
    // about 1444 and stays at 1386, and the last would need 1136 and gets 1286.
    const std::pair<Size, Size> cases[] = {{{1080, 1920}, {723.375F, 1286}},
                                           {{1080, 2160}, {650, 1300}},
                                           {{1080, 2400}, {650, 1386}},
                                           {{1200, 1920}, {852, 1363.2F}},
                                           {{1536, 2048}, {852, 1286}}};
    for (const auto& [frame, design] : cases) {
        device.setFrameSize(frame);
        launch();
        player.nextFrame();
        EXPECT_FLOAT_EQ(visibleSize().width, design.width);
        EXPECT_FLOAT_EQ(visibleSize().height, design.height);
        EXPECT_FLOAT_EQ(screen::findPicture("loading00.png")->getBoundingBox().width, design.width);
    }
}

TEST_F(StartUp, TheTitleComesThreeSecondsAfterLoadingAndTapsBeforeItDoNothing) {
    launch();
    player.wait(3s);
    screenshot("loading");
    EXPECT_EQ(screen::find<TitleLayer>(), nullptr);
    player.tap(fromCenter());
    settle();
    EXPECT_NE(screen::find<TitleLayer>(), nullptr);
    // A count of one means that the title took the loading scene's place and that the early tap
    // put nothing on top of it.
    EXPECT_EQ(director().getSceneCount(), 1U);
}

// A start removes what a run that ended while writing left beside the game's files, the copies that it keeps of them
// and the previous version's, and what the check that the folder takes writes left, and nothing that only looks like
// it, which is another program's or the player's.
TEST_F(StartUp, RemovesWhatTheGameLeftWhileWritingAndNothingElse) {
    const std::vector<std::string> leftovers = {
        "WQ_data_main.tmp-a1B2c3D4",
        "WQ_data_game.tmp-ZZZZZZZZ",
        "key_values.plist.tmp-00000000",
        "journal.plist.tmp-abcdefgh",
        "WQ_data_main.kept.tmp-12345678",
        "WQ_data_game.kept.tmp-12345678",
        "WQ_data_game.kept12.tmp-abcdefgh",
        "xxx_data_main.tmp-Abcdefgh",
        ".probe-0",
        ".probe-3141592653",
    };
    // Most of these miss a leftover's name by one detail: seven or nine characters after the dash
    // instead of eight, an underscore among them, kept1 or a leading zero in kept02, or a word
    // before the game's own name. Of the probe numbers, 3141592653 above fits in 32 unsigned bits
    // and 99999999999 does not.
    const std::vector<std::string> others = {
        "photo.jpg.tmp-EEEEEEEE",
        "notes.tmp-12345678",
        "WQ_data_main.tmp-1234567",
        "WQ_data_main.tmp-123456789",
        "WQ_data_main.tmp-1234567_",
        "WQ_data_main.kept1.tmp-12345678",
        "WQ_data_main.kept02.tmp-12345678",
        "WQ_data_main.keep.tmp-12345678",
        "my WQ_data_game.tmp-abcdefgh",
        "WQ_data_main.bak-12345678",
        ".tmp-12345678",
        ".probe-notes.txt",
        ".probe-007",
        ".probe-",
        ".probe-99999999999",
    };
    for (const std::string& name : leftovers)
        writeFile(name, "left");
    for (const std::string& name : others)
        writeFile(name, "theirs");
    // Nor is anything but a regular file at a leftover's name taken for one.
    std::filesystem::create_directory(pathOf("key_values.plist.tmp-folder00"));
    writeFile("key_values.plist.tmp-folder00/inside", "theirs");
    writeFile("elsewhere", "theirs");
    // Like folder00 above, linklink has eight characters, so the name alone would match and just
    // the kind of file saves it.
    std::filesystem::create_symlink(pathOf("elsewhere"), pathOf("WQ_data_game.tmp-linklink"));

    // Nothing is waited for here, so the cleaning must be done by the time launch() returns.
    launch();
    for (const std::string& name : leftovers)
        EXPECT_FALSE(std::filesystem::exists(pathOf(name))) << name;
    for (const std::string& name : others)
        EXPECT_EQ(readFile(name), "theirs") << name;
    EXPECT_EQ(readFile("key_values.plist.tmp-folder00/inside"), "theirs");
    // The link itself is asked about, because exists() would follow it to its target.
    EXPECT_TRUE(std::filesystem::is_symlink(pathOf("WQ_data_game.tmp-linklink")));
    EXPECT_EQ(readFile("elsewhere"), "theirs");
}

TEST_F(StartUp, LeavingBeforeTheLoaderHasRunTouchesNothing) {
    launch();
    // Leaving saves the game file once the game is loaded, as the next test shows. Here the
    // progress has not been read yet, so there is nothing to save.
    player.leaveApp();
    player.wait(1s);
    EXPECT_FALSE(std::filesystem::exists(pathOf(GAME_FILE)));
    player.returnToApp();
    settle();
    EXPECT_EQ(savedGame("FoodNormal"), 0);
}

TEST_F(StartUp, LeavingStopsTheFoodButtonSavesTheGameFileAndPausesTheMusic) {
    startAtTitle();
    gam()->bgmOpening();
    gdm()->setCharaStageNow(CharaType::A, 2);
    // What the stop still spends must reach the file.
    events().listen(CUSTOM_EVENT_RENSHABTN_STOP, nullptr, [](const Value&) { gdm()->setFoodNormal(7); });

    // The stop event has to go out before the file is written, or the 7 set by the listener would
    // miss it.
    player.leaveApp();
    EXPECT_EQ(savedGame("FoodNormal"), 7);
    // The stage was set to 2 in memory, yet the main file still holds 1: leaving does not write
    // that file.
    EXPECT_EQ(savedMain("CharaStageNow1"), 1);
    EXPECT_TRUE(device.getAudioDevice().getMusic()->paused);
    player.returnToApp();
    EXPECT_FALSE(device.getAudioDevice().getMusic()->paused);
}

TEST_F(StartUp, TheLaunchLanguageHoldsForTheTitleAndTheTextsAndIsRemembered) {
    // The stored Japanese gives way to the language named at launch. The second launch names none,
    // so its English title shows that the first choice was saved.
    writeProgress({.language = Language::Japanese});
    launchToTitle({.language = "en"});
    EXPECT_TRUE(screen::showsPicture("title-tall_en.png"));
    EXPECT_EQ(text(Text::Next), "Next");
    launchToTitle();
    EXPECT_TRUE(screen::showsPicture("title-tall_en.png"));
}

TEST_F(StartUp, GoingBackShowsTheSceneUnderneathAndAsksForItsMusicAtOnce) {
    startAtTitle();
    director().pushScene({make<Scene>()});
    settle();
    int requests = 0;
    events().listen(CUSTOM_EVENT_MAIN_BGM_PLAY, nullptr, [&](const Value&) { ++requests; });

    // The listener was added after the push had settled, so it counts just the request made by
    // going back. The count is checked before settle(), so the request must come within this call.
    gts()->toMainSceneFromMemory();
    EXPECT_EQ(requests, 1);
    settle();
    EXPECT_EQ(director().getSceneCount(), 1U);
    EXPECT_NE(screen::find<TitleLayer>(), nullptr);
}

TEST_F(StartUp, MusicThatTheDeviceDropsStartsAgainAndMusicThatTheGameStoppedDoesNot) {
    constexpr float DEFAULT_MUSIC_VOLUME = 0.2F;
    // The music is looked at every tenth of a second.
    constexpr auto PAST_ONE_LOOK = 0.15s;
    startAtTitle();
    gam()->bgmOpening();
    device.getAudioDevice().getMusic()->over = true;
    player.wait(PAST_ONE_LOOK);
    // The sound is fetched again because the restart is a second play of the file, which the count
    // of 2 below confirms.
    const RecordingAudio::Sound* restarted = device.getAudioDevice().getMusic();
    ASSERT_NE(restarted, nullptr);
    EXPECT_EQ(restarted->file, BGM_OPENING);
    EXPECT_TRUE(restarted->loop);
    EXPECT_FLOAT_EQ(restarted->volume, DEFAULT_MUSIC_VOLUME);
    EXPECT_EQ(countPlays(BGM_OPENING), 2);

    gam()->stopBgm();
    player.wait(1s);
    EXPECT_EQ(music(), "");
    EXPECT_EQ(countPlays(BGM_OPENING), 2);
}
