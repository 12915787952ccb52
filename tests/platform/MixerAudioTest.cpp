/*
 * Plays repeating sounds through the desktop's audio device and asks their voices whether they are
 * over. As a repeating sound does not run out by itself, a voice that is over was replaced or
 * stopped. Effects sound side by side, while new music takes the place of the old.
 */
#include "SdlTest.h"

#include "engine/ports/AudioDevice.h"

using namespace engine;

namespace {

class MixerAudioTest : public SdlTest {
protected:
    std::unique_ptr<Voice> loop(const std::string& file, SoundKind kind) {
        return desktop->getAudioDevice().play(RESOURCE_PATH + file, kind, true, 1);
    }
};

TEST_F(MixerAudioTest, ManyEffectsOverlapAndStopOneByOne) {
    std::vector<std::unique_ptr<Voice>> voices(40);
    for (auto& voice : voices)
        voice = loop("se_btn.mp3", SoundKind::Effect);
    // The new voice is made before the assignment destroys the old one, so 41 exist for a moment;
    // the erase below leaves 39.
    voices[3] = loop("se_esa.mp3", SoundKind::Effect);
    voices[5]->setPaused(true);
    voices.erase(voices.begin());
    desktop->getAudioDevice().uncacheAll();
    for (const auto& voice : voices)
        EXPECT_FALSE(voice->isOver());
}

TEST_F(MixerAudioTest, NewMusicReplacesTheOldWhoseVoiceCannotStopIt) {
    auto first = loop("bgm_op.mp3", SoundKind::Music);
    first->setPaused(true);
    EXPECT_FALSE(first->isOver());

    const auto second = loop("bgm_out.mp3", SoundKind::Music);
    EXPECT_TRUE(first->isOver());
    // Destroying a voice whose music was replaced must not stop the music that plays now.
    first.reset();
    EXPECT_FALSE(second->isOver());
}

TEST_F(MixerAudioTest, AFileThatIsNoSoundGivesNoVoiceAndSparesTheMusic) {
    const auto music = loop("bgm_op.mp3", SoundKind::Music);
    for (const SoundKind kind : {SoundKind::Music, SoundKind::Effect}) {
        EXPECT_EQ(loop("number01.fnt", kind), nullptr);
        EXPECT_EQ(loop("absent.mp3", kind), nullptr);
    }
    EXPECT_FALSE(music->isOver());
}

}
