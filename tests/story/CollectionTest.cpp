/*
 * Opens the list of stages and the catalogue of foods with prepared progress, then turns their
 * pages by arrow or swipe and checks what each page shows. Both books follow the same rules for
 * locked pages, completion and new marks, so several tests run the same steps on each. A book
 * opens at the page of the player's current stage, which is why the prepared stage decides where a
 * test begins.
 */
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"
#include "framework/QXBasePopup.h"
#include "story/ListCharaLarge.h"
#include "story/StoryTest.h"

using namespace engine;

class Collection : public StoryTest {
protected:
    static constexpr const char* FOOD = "main_ui_EXP_small.png";
    static constexpr const char* TALK = "main_ui_talk.png";

    void open(const char* button, const Progress& progress) {
        start(progress);
        tapAndSettle(button);
    }

    // A positive distance drags to the right and so leads to the page before. The path is centred:
    // 140 runs from -70 to 70.
    void swipe(float distance) {
        player.drag(fromCenter({-distance / 2, -150}), fromCenter({distance / 2, -150}));
        settle();
    }

    static bool showsStage(int stage) { return screen::showsText(ParamLoader::getEvolutionName(CharaType::A, stage)); }

    /// A letter for each page from the first to the last: "o" for an open one, "-" for a locked one.
    std::string leafThrough() {
        // The book opens somewhere in the middle, so it is first turned back to page one.
        while (offers(LEFT))
            tapAndSettle(LEFT);
        std::string pages;
        // The turn is the loop's step, so the last page is noted before the missing arrow ends the
        // loop. Eleven pages give eleven letters.
        for (;; tapAndSettle(RIGHT)) {
            EXPECT_EQ(screen::showsText(TXT_LIST_NO_TITLE), screen::showsText(TXT_LIST_NO_PICTURE));
            pages += screen::showsText(TXT_LIST_NO_TITLE) ? '-' : 'o';
            if (!offers(RIGHT))
                return pages;
        }
    }
};

TEST_F(Collection, BothUnlockTheStagesThatLedToWhereThePlayerHasBeen) {
    struct Case {
        Progress progress;
        std::string pages;
        int percent;
    };
    // The percentage is the share of open pages among eleven, rounded down: 3 give 27, 9 give 81
    // and 10 give 90. Stage 10 leaves page 9 locked, because that stage did not lead to it, while
    // an ending also opens the pages on its own path.
    for (const Case& row : std::vector<Case>{{{.stage = 3}, "ooo--------", 27},
                                             {{.stage = 10}, "oooooooo-o-", 81},
                                             {{.stage = 1, .endings = {1}}, "ooooooooo--", 81},
                                             {{.stage = 9, .endings = {3}}, "ooooooooo-o", 90}}) {
        open(LIST, row.progress);
        EXPECT_TRUE(showsStage(row.progress.stage));
        EXPECT_TRUE(screen::showsText(text(Text::Completion, row.percent)));
        EXPECT_EQ(leafThrough(), row.pages);
        tapAndSettle(CLOSE);
        tapAndSettle(CATALOGUE);
        EXPECT_TRUE(screen::showsText(ParamLoader::getEsaName(row.progress.stage)));
        EXPECT_EQ(leafThrough(), row.pages);
        tapAndSettle(CLOSE);
        EXPECT_TRUE(isPlaying());
        EXPECT_EQ(savedMain("EvolutionCount"), 0);
    }
}

TEST_F(Collection, TheCompletionLineIsNoFormatAndShowsOnePercentSign) {
    // A translator's stray conversions must show as they are, and never reach a formatter.
    editResource("db_text_en", [](Lines& lines) {
        ASSERT_GT(lines.size(), static_cast<std::size_t>(Text::Completion));
        lines[static_cast<std::size_t>(Text::Completion)] = "%s%n%x %d%% %";
    });
    open(LIST, {.stage = 3});
    // Only %d and %% are replaced, by 27 and a single sign; the other conversions stay as typed.
    EXPECT_TRUE(screen::showsText("%s%n%x 27% %"));
}

TEST_F(Collection, APageShowsItsNewMarkOnceAndTheTopMenuFollows) {
    for (const auto& [button, key] : {std::pair{LIST, "ShowNewOnList1"}, {CATALOGUE, "ShowNewOnEsaList1"}}) {
        // Bit 0 belongs to page 1, so 0b101 marks pages 1 and 3. The book opens at page 3, which
        // clears bit 2 and leaves 0b001. The memory mark is set to 0 so that it cannot keep the
        // menu's badge alight.
        open(button, {.stage = 3, .game = {{key, 0b101}, {"ShowNewOnOpeningMemory", 0}}});
        EXPECT_EQ(inPopup(BADGE).size(), 1);
        EXPECT_EQ(savedGame(key), 0b001);
        tapAndSettle(LEFT);
        EXPECT_EQ(inPopup(BADGE).size(), 0);
        tapAndSettle(RIGHT);
        EXPECT_EQ(inPopup(BADGE).size(), 0);
        // Page 1 has not been seen yet, so the badge remains outside the popup although this page
        // has none.
        EXPECT_TRUE(screen::showsPicture(BADGE));

        leafThrough();
        EXPECT_EQ(savedGame(key), 0);
        EXPECT_FALSE(screen::showsPicture(BADGE));
    }
}

TEST_F(Collection, AfterATurnByArrowTheButtonsFollowTheNewPage) {
    open(LIST, {});
    EXPECT_FALSE(offers(LEFT));
    tapAndSettle(RIGHT);
    EXPECT_TRUE(offers(LEFT));
    for (const char* button : {FOOD, SPECIAL_FOOD, TALK})
        EXPECT_TRUE(inPopup(button).empty()) << button;
    tapAndSettle(LEFT);
    EXPECT_FALSE(offers(LEFT));
    for (const char* button : {FOOD, SPECIAL_FOOD, TALK})
        EXPECT_EQ(inPopup(button).size(), 1) << button;
}

TEST_F(Collection, TheHeroinesButtonsDoNothingOnTheWayToALockedPage) {
    open(LIST, {});
    // A plain tap does not wait for the turn to finish, so the buttons below are tried while the
    // page is still moving.
    tap(RIGHT);
    for (const char* button : {TALK, FOOD, SPECIAL_FOOD})
        tap(button);
    EXPECT_EQ(screen::find<ListCharaLarge>(), nullptr);
}

TEST_F(Collection, ALongSwipeTurnsThePageAndAShortOneSpringsBack) {
    open(LIST, {.stage = 4});
    // The distance that turns a page lies between 140 and 200.
    swipe(140);
    EXPECT_TRUE(showsStage(4));
    EXPECT_TRUE(offers(CLOSE));
    swipe(200);
    EXPECT_TRUE(showsStage(3));
    swipe(-200);
    EXPECT_TRUE(showsStage(4));
}

TEST_F(Collection, ADragHidesTheButtonsAndKeepsThePagesInsideTheFrame) {
    open(CATALOGUE, {.stage = 4});
    // The finger stays down for the rest of the test, since a release would end the drag and its
    // effect on the buttons.
    player.press(fromCenter());
    player.moveTo(fromCenter({-200, 0}));
    for (const char* button : {LEFT, RIGHT, CLOSE})
        EXPECT_FALSE(offers(button)) << button;

    // Both pictures are taken within one drag, so the pixels that differ are those of the moving
    // pages.
    const Image before = player.look();
    player.moveTo(fromCenter({-300, 0}));
    const Image after = player.look();
    const Rect frame = screen::find<QXBasePopup>()->getPopup()->getBoundingBox();
    const float pointsPerPixel = visibleSize().width / static_cast<float>(after.width);
    int changed = 0;
    for (int x = 0; x < after.width; ++x)
        for (int y = 0; y < after.height; ++y)
            if (after.at(x, y) != before.at(x, y)) {
                ++changed;
                // Only the horizontal position is tested, scaled from pixels to points; the height
                // is set to the frame's middle.
                ASSERT_TRUE(frame.contains(Vec2{static_cast<float>(x) * pointsPerPixel, frame.center().y})) << x;
            }
    // With no changed pixel the loop would have passed without testing anything.
    EXPECT_GT(changed, 0);
}

TEST_F(Collection, ALongTextScrollsAndAShortOneHasNoBar) {
    open(LIST, {.stage = 8});
    EXPECT_TRUE(screen::find<ScrollView>()->isScrollBarEnabled());
    player.drag(fromCenter({0, -350}), fromCenter({0, -150}));
    EXPECT_GT(screen::find<ScrollView>()->getScrollOffset(), 0);
    EXPECT_TRUE(showsStage(8));

    open(CATALOGUE, {});
    EXPECT_TRUE(screen::showsText(ParamLoader::getEsaText().front()));
    EXPECT_FALSE(screen::find<ScrollView>()->isScrollBarEnabled());
}

TEST_F(Collection, AFoodWithoutADescriptionStillHasItsPage) {
    // The table has a text for the first food only, so the second page must appear without
    // borrowing it.
    replaceTable("db_esa_text", "Wet.\n");
    open(CATALOGUE, {.stage = 2});
    EXPECT_EQ(inPopup("pickup02_1.png").size() + inPopup("pickup02_2.png").size(), 1);
    EXPECT_FALSE(screen::showsText("Wet."));
}

TEST_F(Collection, TheEnlargedFoodSoundsAndEndsOnAnyTouch) {
    open(LIST, {.stage = 4});
    tap(FOOD);
    player.wait(1s);
    EXPECT_TRUE(screen::showsPicture("food04_3.png"));
    EXPECT_EQ(countPlays("se_eat02.mp3"), 1);
    tap(CLOSE);
    EXPECT_EQ(screen::find<ListCharaLarge>(), nullptr);

    settle();
    tap(SPECIAL_FOOD);
    EXPECT_EQ(countPlays("se_feast02.mp3"), 1);
    // The picture changes every 0.75 seconds between two, so the third look finds the first one
    // again.
    for (const char* picture : {"food04_4.png", "food04_5.png", "food04_4.png"}) {
        EXPECT_TRUE(screen::showsPicture(picture));
        player.wait(0.75s);
    }
}

TEST_F(Collection, TheTalkButtonMakesThatPagesHeroineSpeak) {
    open(LIST, {.stage = 6});
    tapAndSettle(LEFT);
    tapAndSettle(TALK);
    const auto isShown = [](const ParamLoader::SpokenLine& line) { return screen::showsText(line.text); };
    // The player is at stage 6 but the open page is 5, and the lines must be those of the page.
    EXPECT_TRUE(std::ranges::any_of(ParamLoader::getSerifText(CharaType::A, 5), isShown));
    // The balloon rises to the completion line, and is drawn over it.
    const std::vector<Node*> drawn = screen::nodes();
    // Gives a node's place in the drawing order, where a later one covers an earlier one. If
    // nothing matches, the result equals the list's size, which the assertions below rule out
    // before the two places are compared.
    const auto at = [&drawn](const std::function<bool(Node*)>& matches) {
        return std::ranges::find_if(drawn, matches) - drawn.begin();
    };
    // Six of eleven pages make 54.5, rounded down; turning back to page 5 does not change it.
    constexpr int SIXTH_STAGE_PERCENT = 54;
    const std::string completion = text(Text::Completion, SIXTH_STAGE_PERCENT);
    const auto balloon = at([](Node* node) {
        auto* sprite = dynamic_cast<Sprite*>(node);
        return sprite != nullptr && sprite->isVisible() && sprite->getPictureName() == "main_chara_fukidashi.png";
    });
    const auto line = at([&completion](Node* node) {
        auto* label = dynamic_cast<Label*>(node);
        return label != nullptr && label->getText() == completion;
    });
    ASSERT_LT(balloon, static_cast<std::ptrdiff_t>(drawn.size()));
    ASSERT_LT(line, static_cast<std::ptrdiff_t>(drawn.size()));
    EXPECT_LT(line, balloon);
}
