/*
 * Follows a new player from the title through the opening, the first story and the help into the
 * game, and turns the opening's pages both ways. `InitializePlay` is saved only on leaving the
 * first story's last page, and a restart after the help goes straight to the main screen.
 */
#include "config/Sounds.h"
#include "core/HelpPop.h"
#include "engine/scene/Director.h"
#include "story/StoryTest.h"

using namespace engine;

using Opening = StoryTest;

TEST_F(Opening, ANewPlayerGoesFromTheTitleThroughTheStoryAndTheHelpIntoTheGame) {
    restart();
    EXPECT_EQ(music(), BGM_OPENING);
    readThrough(ParamLoader::getOpening());
    EXPECT_EQ(director().getSceneCount(), 2);

    readToLastPage(ParamLoader::getStoryTextList(CharaType::A, 1));
    EXPECT_FALSE(offers(CLOSE));
    EXPECT_FALSE(offers(Text::ToList));
    EXPECT_EQ(savedMain("InitializePlay"), 0);
    tapAndSettle(Text::Next);
    EXPECT_EQ(savedMain("InitializePlay"), 1);

    // The first help page is already on show, so n pages take n - 1 taps.
    for (std::size_t page = 1; page < ParamLoader::getHelpText().size(); ++page)
        tapAndSettle(RIGHT);
    tapAndSettle(CLOSE);
    EXPECT_EQ(screen::find<HelpPop>(), nullptr);
    EXPECT_TRUE(isPlaying());

    restart();
    EXPECT_TRUE(isPlaying());
}

TEST_F(Opening, BackTurnsThePictureAndTheTextAsFarAsTheFirstPage) {
    start({.firstPlay = true});
    EXPECT_FALSE(offers(Text::Back));
    tap(Text::Next);
    EXPECT_TRUE(screen::showsPicture("op_02.png"));
    tap(Text::Back);
    EXPECT_TRUE(screen::showsPicture("op_01.png"));
    EXPECT_TRUE(screen::showsText(ParamLoader::getOpening().front()));
    EXPECT_FALSE(offers(Text::Back));
}

TEST_F(Opening, APageWithoutAPictureKeepsTheLastOne) {
    // Page 2 has no row, so it must keep the picture of page 1, and page 3 must still find its
    // own.
    replaceTable("db_op_image", "1\top_01\n3\top_03\n");
    start({.firstPlay = true});
    tap(Text::Next);
    EXPECT_TRUE(screen::showsPicture("op_01.png"));
    tap(Text::Next);
    EXPECT_TRUE(screen::showsPicture("op_03.png"));
}
