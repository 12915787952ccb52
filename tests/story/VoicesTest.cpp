/*
 * Switches the voices on for parts of the story, walks through them with taps and looks for the
 * error that names a page's voice file. expectAskedFor takes the errors, which empties the list,
 * so a check sees just what was logged since the one before it. The ScopedValue objects put the
 * switches back when a test's scope ends.
 */
#include "config/Switches.h"
#include "story/StoryTest.h"

using testing::Contains;

/// The game ships no voices, so each one that is asked for shows as an error that names its file.
class Voices : public StoryTest {
protected:
    void expectAskedFor(const std::string& file) { EXPECT_THAT(takeErrors(), Contains(testing::HasSubstr(file))); }
};

TEST_F(Voices, TheOpeningAndTheStoriesReadEachPageWhenSwitchedOn) {
    const ScopedValue opening(VOICE_ENABLED_OP, true);
    const ScopedValue story(VOICE_ENABLED_STORY, true);
    start({.firstPlay = true});
    expectAskedFor("voice_OP_01.mp3");
    readToLastPage(ParamLoader::getOpening());
    expectAskedFor("voice_OP_06.mp3");
    tapAndSettle(Text::Next);
    expectAskedFor("voice_stage_A_0101.mp3");
    tap(Text::Next);
    expectAskedFor("voice_stage_A_0102.mp3");
}

TEST_F(Voices, TheBranchAndTheEndingsReadEachPageWhenSwitchedOn) {
    const ScopedValue fork(VOICE_ENABLED_FORK, true);
    const ScopedValue ending(VOICE_ENABLED_END, true);
    start({.stage = STAGE_NORMAL_A, .experience = nearlyFull(STAGE_NORMAL_A)});
    outgrowStage();
    expectAskedFor("voice_fork_A_01.mp3");

    // Endings 1 and 2 are cleared beforehand, so once the third has been watched the test expects
    // the voice of END_REAL.
    start({.stage = STAGE_ALL_A, .experience = nearlyFull(STAGE_ALL_A), .endings = {1, 2}});
    outgrowStage();
    expectAskedFor("voice_END_A_0301.mp3");
    watchEnding(3);
    expectAskedFor("voice_END_REAL_01.mp3");
}
