/*
 * Takes the player to the question where the story forks, and checks where each answer leads, what
 * is stamped and what is saved. `reachQuestion` gets there by playing, through a full gauge and
 * the story before the fork, while `showQuestion` puts the popup up directly and lets a test
 * choose its layout. An answer first brings a confirmation, and only going on from there saves the
 * new stage.
 */
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "story/ForkQAPopup.h"
#include "story/StoryTest.h"

using namespace engine;
using testing::ElementsAre;
using ForkType = ForkQAPopup::ForkType;

class Fork : public StoryTest {
protected:
    // Answers count from 1 and the list from 0. With too few answers in the table, `at` throws.
    static std::string answer(int number) { return textOf(ForkText::Answers).at(number - 1); }
    static ParamLoader::Texts textOf(ForkText key) { return ParamLoader::getForkText(CharaType::A, key); }

    void reachQuestion(std::vector<int> endings = {}) {
        start({.stage = STAGE_NORMAL_A, .experience = nearlyFull(STAGE_NORMAL_A), .endings = std::move(endings)});
        outgrowStage();
        readThrough(textOf(ForkText::Story));
    }

    void showQuestion(ForkType type) {
        auto* popup = ForkQAPopup::create();
        popup->initPopup(CharaType::A, type);
        show(popup);
    }

    // Gives one rounded height for each picture, in the order in which they are found, so a
    // comparison checks their number and their places together. A stamp belongs to the answer at
    // the same height.
    static std::vector<float> heightsOf(const std::string& picture) {
        std::vector<float> heights;
        for (const Vec2 center : inPopup(picture))
            heights.push_back(std::round(center.y));
        return heights;
    }
    static std::vector<float> rows() { return heightsOf("btn_end.png"); }
    static std::vector<float> stamps() { return heightsOf("story_stamp.png"); }
};

class ForkAnswer : public Fork, public testing::WithParamInterface<int> {};
INSTANTIATE_TEST_SUITE_P(Each, ForkAnswer, testing::Values(1, 2, 3));

TEST_P(ForkAnswer, LeadsToItsStageAndItsEndingAndBackToTheFirstStage) {
    const int number = GetParam();
    reachQuestion();
    tapAndSettle(answer(number));
    EXPECT_TRUE(screen::showsText(answer(number)));
    // The choice is not saved yet: until the confirmation is accepted, the player is still on the
    // stage of the fork.
    EXPECT_EQ(savedMain("CharaStageNow1"), STAGE_NORMAL_A);
    tap(Text::ForkGoOn);
    EXPECT_EQ(savedMain("CharaStageNow1"), STAGE_NORMAL_A + number);
    player.wait(4.5s);
    readToLastPage(ParamLoader::getStoryTextList(CharaType::A, STAGE_NORMAL_A + number));
    tapAndSettle(CLOSE);

    const int branch = savedMain("CharaStageNow1");
    // Starts afresh on the branch that was just saved. Of the three pickups given here the ending
    // must make MAX_PICKUPS, as part of its return to the first stage.
    start({.stage = branch, .experience = nearlyFull(branch), .pickups = 3});
    outgrowStage();
    EXPECT_EQ(music(), "bgm_end" + std::to_string(number) + "_A.mp3");
    // Ending n is bit n - 1, so answer 3 gives 1 << 2, which is 4. All of this is saved before the
    // first page of the ending is turned.
    EXPECT_EQ(savedMain("CharaComplete"), 1 << (number - 1));
    EXPECT_EQ(savedGame("ShowNewOnMemory1"), 1 << (number - 1));
    EXPECT_EQ(savedGame("ShowNewOnRealMemory"), 0);
    EXPECT_EQ(savedMain("CharaStageNow1"), 1);
    EXPECT_EQ(savedGame("Experience1"), 0);
    EXPECT_EQ(savedGame("ExistFoodNormal"), MAX_PICKUPS);

    watchEnding(number);
    tapAndSettle(Text::RaiseSecond);
    settle();
    readToLastPage(ParamLoader::getStoryTextList(CharaType::A, 1));
    tapAndSettle(CLOSE);
    EXPECT_TRUE(isPlaying());
}

TEST_F(Fork, ReadingAgainBeginsAtTheFirstPageAndLeavesNoPopupBehind) {
    reachQuestion();
    for (const int number : {3, 1}) {
        tapAndSettle(answer(number));
        tapAndSettle(Text::ForkReadAgain);
        readThrough(textOf(ForkText::Story));
        // The question itself is the one popup. A confirmation or a story left behind would make
        // it two.
        EXPECT_EQ(screen::findAll<QXBasePopup>().size(), 1);
    }
    EXPECT_EQ(savedMain("CharaStageNow1"), STAGE_NORMAL_A);
}

TEST_F(Fork, AnswersWhoseEndingsWereSeenAreStamped) {
    reachQuestion({1, 3});
    EXPECT_THAT(rows(), ElementsAre(410, 260, 110));
    // Of the rows at 410, 260 and 110, endings 1 and 3 stamp the first and the last.
    EXPECT_THAT(stamps(), ElementsAre(410, 110));
}

TEST_F(Fork, TheOtherLayoutsLeadToTheirAnswers) {
    struct Case {
        ForkType type;
        std::vector<int> buttons;
        int stage;
    };
    // In TwoPages, answer 2 opens a second page with answers 3 and 4, so {2, 4} means two taps and
    // leads to stage 11. Both pages have their rows at the same heights.
    for (const Case& row : std::vector<Case>{{ForkType::TwoAnswers, {2}, 10},
                                             {ForkType::TwoPages, {1}, 9},
                                             {ForkType::TwoPages, {2, 3}, 10},
                                             {ForkType::TwoPages, {2, 4}, 11}}) {
        // Each case needs its own start, because the one before has saved a new stage.
        start({.stage = STAGE_NORMAL_A});
        showQuestion(row.type);
        for (const int button : row.buttons) {
            EXPECT_THAT(rows(), ElementsAre(360, 170));
            tapAndSettle(answer(button));
        }
        tap(Text::ForkGoOn);
        EXPECT_EQ(savedMain("CharaStageNow1"), row.stage);
    }
}

TEST_F(Fork, AnAnswerThatLeadsToASecondPageIsStampedOnlyWhenBothItsEndingsWereSeen) {
    // The second page's answers stand for endings 2 and 3. With both seen, the lower row of the
    // first page, at 170, is stamped. With ending 2 alone the first page has no stamp, and the
    // second has one on its upper row, at 360.
    start({.endings = {2, 3}});
    showQuestion(ForkType::TwoPages);
    EXPECT_THAT(stamps(), ElementsAre(170));

    start({.endings = {2}});
    showQuestion(ForkType::TwoPages);
    EXPECT_THAT(stamps(), ElementsAre());
    tap(answer(2));
    EXPECT_TRUE(screen::showsText(textOf(ForkText::Question).at(1)));
    EXPECT_THAT(stamps(), ElementsAre(360));
}

TEST_F(Fork, AnAnswerThatTheTableLacksIsEmptyAndStillWorks) {
    // No key has more than one row here, so at most one answer has a text. The button is therefore
    // looked up by its picture, not by its title.
    replaceTable("db_fork_a", "1\t1\tWhich?\n2\t1\tThis\n3\t1\tOnce.\n");
    reachQuestion();
    const Label* title = screen::findButton("btn_end.png")->getTitle();
    EXPECT_TRUE(title == nullptr || title->getText().empty());
    tapAndSettle("btn_end.png");
    tap(Text::ForkGoOn);
    EXPECT_EQ(savedMain("CharaStageNow1"), STAGE_ALL_A);
}
