/*
 * Puts the evolution notice straight over a started game, without feeding, and checks its
 * pictures, its sound and the way on. The name and the food are there at once, the completion text
 * and the close button only after the notice has unfolded, and closing it leads to the story
 * popup.
 */
#include "story/EvolutionPop.h"

#include "config/Switches.h"
#include "story/StoryPopup.h"
#include "story/StoryTest.h"

class EvolutionNotice : public StoryTest {
protected:
    void open(int stage) {
        start({.stage = stage});
        auto* popup = EvolutionPop::create();
        popup->initPopup(CharaType::A, stage);
        show(popup);
    }
};

TEST_F(EvolutionNotice, ItUnfoldsAndThenHandsOverToTheStory) {
    open(2);
    EXPECT_TRUE(screen::showsText(ParamLoader::getEvolutionName(CharaType::A, 2)));
    EXPECT_EQ(inPopup("food02_3.png").size(), 1);
    EXPECT_FALSE(screen::showsText(text(Text::Completion, 18)));
    EXPECT_FALSE(offers(CLOSE));

    player.wait(4s);
    EXPECT_TRUE(screen::showsText(text(Text::Completion, 18)));
    EXPECT_EQ(countPlays("se_eat01.mp3"), 1);
    tap("pb_l_share.png");
    tap("pb_l_movie.png");
    tapAndSettle(CLOSE);
    EXPECT_EQ(screen::find<EvolutionPop>(), nullptr);
    EXPECT_NE(screen::find<StoryPopup>(), nullptr);
}

TEST_F(EvolutionNotice, WithoutTheFoodSwitchItShowsTheHeroineWhereSheHasWalkingPictures) {
    const ScopedValue food(EVOLUTION_POP_CHARA_ESA, false);
    open(3);
    // Either walking picture may be on show at this moment, so their counts are added and must
    // make one.
    EXPECT_EQ(inPopup("miri03_1.png").size() + inPopup("miri03_2.png").size(), 1);
    open(4);
    EXPECT_EQ(inPopup("food04_3.png").size(), 1);
}
