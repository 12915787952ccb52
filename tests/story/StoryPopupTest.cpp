/*
 * Reads the story of a newly reached stage and leaves it in both ways, by closing it and through
 * the list. The evolution is counted on the way back into the game, so the count stays 0 while the
 * list is open. Both ways must end with the same save.
 */
#include "story/StoryPopup.h"

#include "story/ListPopup.h"
#include "story/StoryTest.h"

using namespace engine;

class Episode : public StoryTest {
protected:
    void readEpisodeOfStageTwo() {
        start({.experience = nearlyFull(1)});
        outgrowStage();
        EXPECT_FALSE(offers(CLOSE));
        readToLastPage(ParamLoader::getStoryTextList(CharaType::A, 2));
        EXPECT_FALSE(offers(Text::Next));
    }

    void expectEvolutionCountedOnce() {
        EXPECT_TRUE(isPlaying());
        EXPECT_EQ(savedMain("EvolutionCount"), 1);
        // Stage 2 is bit 1, so 0b10 marks its page and no other.
        EXPECT_EQ(savedGame("ShowNewOnList1"), 0b10);
        EXPECT_EQ(savedGame("ShowNewOnEsaList1"), 0b10);
    }
};

TEST_F(Episode, ClosingItCountsTheEvolutionAndMarksTheNewPages) {
    readEpisodeOfStageTwo();
    tapAndSettle(CLOSE);
    expectEvolutionCountedOnce();
}

TEST_F(Episode, TheListTakesOverTheWayBackIntoTheGame) {
    readEpisodeOfStageTwo();
    tapAndSettle(Text::ToList);
    EXPECT_EQ(screen::find<StoryPopup>(), nullptr);
    EXPECT_NE(screen::find<ListPopup>(), nullptr);
    EXPECT_EQ(savedMain("EvolutionCount"), 0);
    tapAndSettle(CLOSE);
    expectEvolutionCountedOnce();
}
