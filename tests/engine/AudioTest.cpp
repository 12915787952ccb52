/*
 * Plays sounds on the recording device of the tests and checks the states, finish callbacks and
 * error lines that come of it. The tests drop the music or finish the effects by hand, which fixes
 * the moment at which it happens.
 */
#include "engine/audio/Audio.h"
#include "support/DeviceTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using Sounds = EngineTest;

TEST_F(Sounds, OnlyMusicThatTheDeviceDroppedIsInTheErrorState) {
    const int id = audio().play("bgm_op.mp3", SoundKind::Music, true, 0);
    // 0 is a valid id, and failure has its own value, NO_SOUND.
    EXPECT_EQ(id, 0);
    EXPECT_EQ(audio().getState(id), Audio::State::Playing);
    audio().pause(id);
    player.wait(1s);
    EXPECT_EQ(audio().getState(id), Audio::State::Paused);
    device.getAudioDevice().getMusic()->over = true;
    EXPECT_EQ(audio().getState(id), Audio::State::Error);
}

TEST_F(Sounds, AFinishCallbackIsToldOnceAndMayStopOtherSounds) {
    std::vector<std::string> finished;
    const int first = audio().play("se_btn.mp3", SoundKind::Effect, false, 1);
    const int second = audio().play("se_esa.mp3", SoundKind::Effect, false, 1);
    for (const int id : {first, second})
        audio().setFinishCallback(id, [&](int, const std::string& file) {
            finished.push_back(file);
            // The device has finished both effects by now, but stopping the second must keep its
            // callback from being told.
            audio().stop(second);
        });
    device.getAudioDevice().finishEffects();
    player.wait(1s);
    EXPECT_THAT(finished, ElementsAre("se_btn.mp3"));
}

TEST_F(Sounds, AMissingSoundCostsOneLine) {
    for (int time = 0; time < 2; ++time)
        EXPECT_EQ(audio().play("absent.mp3", SoundKind::Effect, false, 1), Audio::NO_SOUND);
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("absent.mp3")));
}

}
