/*
 * Opens the gallery over a game at stage 5 with 7 experience, and checks which memories can be
 * played, which marks go and that the game beneath is left alone. `open` remembers the main layer
 * before it taps the gallery button. After a replay `expectSameMainScreen` wants that very layer
 * back, not a new one that looks the same, along with the values that `open` started with.
 */
#include "engine/scene/Director.h"
#include "engine/widgets/Button.h"
#include "main/MainLayer.h"
#include "story/StoryTest.h"

using namespace engine;

class Gallery : public StoryTest {
protected:
    static constexpr const char* MAIN_MUSIC = "bgm_main02.mp3";

    void open(std::vector<int> endings, ValueMap marks = {}) {
        start({.stage = 5, .experience = 7, .endings = std::move(endings), .game = std::move(marks)});
        mainScreen_ = screen::find<MainLayer>();
        tapAndSettle(GALLERY);
    }

    void expectSameMainScreen() {
        EXPECT_EQ(screen::find<MainLayer>(), mainScreen_.get());
        EXPECT_EQ(director().getSceneCount(), 2);
        EXPECT_TRUE(isPlaying());
        EXPECT_EQ(music(), MAIN_MUSIC);
        // The progress is read after leaving the app, so a change that is saved only at that
        // moment would show too.
        player.leaveApp();
        EXPECT_EQ(savedMain("CharaStageNow1"), 5);
        EXPECT_EQ(savedGame("Experience1"), 7);
    }

private:
    // Weak, so that the test does not itself keep alive the layer whose survival it checks.
    Weak<MainLayer> mainScreen_;
};

TEST_F(Gallery, OnlyEndingsThatWereSeenCanBePlayed) {
    open({2}, {{"ShowNewOnMemory1", 0b010}});
    EXPECT_TRUE(offers(Text::FirstEndingTitle + 1));
    // Only ending 2 of the three endings and the final one was seen, so three titles are withheld.
    EXPECT_EQ(std::ranges::count(screen::texts(), TXT_LIST_NO_TITLE), 3);
    EXPECT_EQ(inPopup(BADGE).size(), 2);
    tapAndSettle(TXT_LIST_NO_TITLE);
    EXPECT_TRUE(offers(Text::OpeningTitle));
    tapAndSettle(CLOSE);
    EXPECT_TRUE(isPlaying());
}

TEST_F(Gallery, TheOpeningPlaysOnceHoweverOftenItIsTappedAndLosesItsMark) {
    open({});
    tap(Text::OpeningTitle);
    // The second tap comes before the first has settled. A second opening would leave a scene too
    // many, which the scene count at the end would show.
    tapAndSettle(Text::OpeningTitle);
    EXPECT_EQ(savedGame("ShowNewOnOpeningMemory"), 0);
    EXPECT_NE(music(), MAIN_MUSIC);
    readThrough(ParamLoader::getOpening());
    EXPECT_FALSE(screen::showsPicture(BADGE));
    expectSameMainScreen();
}

TEST_F(Gallery, AReplayedEndingLosesItsOwnMarkAndLeavesTheProgressAlone) {
    open({1, 2, 3}, {{"ShowNewOnMemory1", 0b111}, {"ShowNewOnRealMemory", 1}});
    tapAndSettle(Text::FirstEndingTitle + 2);
    watchEnding(3);
    // Ending 3 is bit 2, so 0b111 becomes 0b011.
    EXPECT_EQ(savedGame("ShowNewOnMemory1"), 0b011);
    EXPECT_EQ(savedGame("ShowNewOnRealMemory"), 1);

    tapAndSettle(GALLERY);
    tapAndSettle(Text::FinalEndingTitle);
    watchEnding(4);
    EXPECT_EQ(savedGame("ShowNewOnRealMemory"), 0);
    expectSameMainScreen();
}
