/*
 * Plays heroine A's endings from the stage that leads to each, and checks what is then saved and
 * what the screens offer. `reachEnding` starts on a nearly full gauge and feeds it over the edge,
 * so the ending is already open when a test goes on, and its marks can be checked before a page is
 * read. `watchEnding` then reads the pages and touches the picture, which brings what follows the
 * ending.
 */
#include "config/Sounds.h"
#include "engine/text/Label.h"
#include "story/EndingLayer.h"
#include "story/LeadClearPopup.h"
#include "story/StoryTest.h"

using namespace engine;

class Ending : public StoryTest {
protected:
    void reachEnding(int ending, std::vector<int> seenBefore = {}) {
        start({.stage = STAGE_NORMAL_A + ending,
               .experience = nearlyFull(STAGE_NORMAL_A + ending),
               .endings = std::move(seenBefore)});
        outgrowStage();
    }
};

TEST_F(Ending, TheTextFadesWithTheBackgroundAndOnlyThenDoesATouchCount) {
    reachEnding(1);
    readToLastPage(ParamLoader::getEnding(CharaType::A, 1, false));
    tap(Text::Next);
    EXPECT_FALSE(offers(Text::Next));
    EXPECT_FALSE(offers(Text::Back));

    Label* page = screen::find<Label>();
    // Takes one frame with the label hidden and one with it shown: a single differing pixel means
    // that the text can still be seen. The label is visible again afterwards, so the check can be
    // repeated during the fade.
    const auto textShows = [&] {
        page->setVisible(false);
        const Image without = player.look();
        page->setVisible(true);
        return player.look().pixels != without.pixels;
    };
    // Leaving aside the time that taps take, the waits add up from the tap on Next: text at 1.5 s,
    // none at 3.1 s, a touch without effect at 4.9 s and one that counts at 5.1 s.
    player.wait(1.5s);
    EXPECT_TRUE(textShows());
    player.wait(1.6s);
    EXPECT_FALSE(textShows());

    player.wait(1.8s);
    player.tap(fromCenter());
    EXPECT_EQ(screen::find<LeadClearPopup>(), nullptr);
    player.wait(0.2s);
    player.tap(fromCenter());
    player.tap(fromCenter());
    EXPECT_EQ(screen::findAll<LeadClearPopup>().size(), 1);
}

TEST_F(Ending, TheSecondOneInvitesThePlayerToAThird) {
    reachEnding(3, {1});
    watchEnding(3);
    EXPECT_TRUE(offers(Text::RaiseThird));
}

TEST_F(Ending, OneThatWasSeenBeforeResetsTheHeroineAndMarksNothing) {
    reachEnding(2, {2});
    // Ending n is bit n - 1, so ending 2 alone is 0b010, and seeing it again changes nothing.
    EXPECT_EQ(savedMain("CharaComplete"), 0b010);
    EXPECT_EQ(savedMain("CharaStageNow1"), 1);
    EXPECT_EQ(savedGame("ShowNewOnMemory1"), 0);
}

TEST_F(Ending, TheLastMissingOneLeadsToTheFinalEnding) {
    reachEnding(2, {1, 3});
    EXPECT_EQ(savedGame("ShowNewOnRealMemory"), 1);
    watchEnding(2);
    EXPECT_TRUE(screen::showsPicture("bg_op_en02.png"));
    EXPECT_TRUE(screen::showsPicture("end_04_A.png"));
    EXPECT_EQ(music(), BGM_ENDING_REAL_A);

    watchEnding(4);
    EXPECT_TRUE(screen::showsText(ParamLoader::getStoryTextList(CharaType::A, 1).front()));
    EXPECT_EQ(savedMain("CharaComplete"), 0b111);
    EXPECT_EQ(savedGame("ShowNewOnMemory1"), 0b010);
}

TEST_F(Ending, TheStoreButtonComesAndGoes) {
    reachEnding(1);
    EXPECT_FALSE(offers("pb_store.png"));
    screen::find<EndingLayer>()->showStoreButton();
    settle();
    EXPECT_TRUE(offers("pb_store.png"));
    screen::find<EndingLayer>()->hideStoreButton();
    settle();
    EXPECT_FALSE(offers("pb_store.png"));
}
