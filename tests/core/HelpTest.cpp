/*
 * Drives the help popup by taps and drags and compares what the screen shows with the page it is
 * on. A test opens the popup through `openHelp`, or builds one from its own tables, then acts and
 * reads the buttons, the dots and the page afresh after each action. Those readings depend on
 * timing: `tapAndSettle` waits for the turn to end, while a plain tap and one frame catch the page
 * in motion.
 */
#include "core/Feeding.h"
#include "core/GameDM.h"
#include "core/HelpPop.h"
#include "core/TableFiles.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/PageView.h"
#include "story/StoryTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr const char* HELP = "main_ui_menu_help.png";
constexpr const char* DOT_ON = "on.png";
constexpr const char* DOT_OFF = "off.png";
/// The pictures at the end of the help's table that are no pages.
constexpr int SPARE_PICTURES = 2;

class Help : public StoryTest {
protected:
    // It returns void because ASSERT_NE can only be used in such a function.
    void openHelp(const Progress& progress = {}) {
        start(progress);
        tapAndSettle(HELP);
        ASSERT_NE(screen::find<HelpPop>(), nullptr);
    }

    /// The buttons that show, as left, right and close.
    static std::vector<bool> buttons() { return {offers(LEFT), offers(RIGHT), offers(CLOSE)}; }
    // Counts from 0 and needs the popup on the screen, since the found view is dereferenced
    // unchecked.
    static int currentPage() { return screen::find<PageView>()->getCurrentPage(); }
    // The centres come in the order in which the sprites are found, and the ElementsAre checks
    // rely on that being left to right.
    static std::vector<float> dots(const char* picture) {
        std::vector<float> xs;
        for (const Sprite* sprite : screen::findAll<Sprite>())
            if (sprite->getPictureName() == picture)
                xs.push_back(screen::centerOf(*sprite).x);
        return xs;
    }
};

TEST_F(Help, TheArrowsTheCloseButtonAndTheLitDotFollowThePage) {
    openHelp();
    const ParamLoader::Texts texts = ParamLoader::getHelpText();
    const int pages = static_cast<int>(ParamLoader::getHelpImage().size()) - SPARE_PICTURES;
    ASSERT_EQ(pages, 4);
    const float middle = visibleSize().width / 2;
    // Four dots stand 30 apart around the middle, so page p has its dot at middle - 45 + 30 * p:
    // page 1 gives middle - 15.
    EXPECT_THAT(dots(DOT_ON), ElementsAre(middle - 45));
    EXPECT_THAT(dots(DOT_OFF), ElementsAre(middle - 15, middle + 15, middle + 45));
    EXPECT_EQ(buttons(), (std::vector{false, true, false}));
    EXPECT_TRUE(screen::showsText(texts[0]));
    screenshot("help");

    tap(RIGHT);
    // One frame leaves the page still turning, when no button may show; settling here would miss
    // that state.
    player.nextFrame();
    EXPECT_EQ(buttons(), (std::vector{false, false, false}));
    settle();
    EXPECT_EQ(currentPage(), 1);
    EXPECT_EQ(buttons(), (std::vector{true, true, false}));
    EXPECT_THAT(dots(DOT_ON), ElementsAre(middle - 15));
    EXPECT_TRUE(screen::showsText(texts[1]));

    tapAndSettle(RIGHT);
    tapAndSettle(RIGHT);
    EXPECT_EQ(currentPage(), 3);
    EXPECT_EQ(buttons(), (std::vector{true, false, true}));
    EXPECT_THAT(dots(DOT_ON), ElementsAre(middle + 45));
    tapAndSettle(LEFT);
    EXPECT_EQ(currentPage(), 2);
    EXPECT_EQ(buttons(), (std::vector{true, true, false}));

    // Back from page 2 to the last page, as the close button is offered only there.
    tapAndSettle(RIGHT);
    tapAndSettle(CLOSE);
    EXPECT_EQ(screen::find<HelpPop>(), nullptr);
    EXPECT_TRUE(isPlaying());
}

TEST_F(Help, NoButtonShowsWhileAPageIsDraggedAndThoseOfTheNewPageShowAfter) {
    openHelp();
    // The finger goes down 200 right of the centre and moves left 40 a frame, ending after ten
    // steps 400 further, at 200 left of it.
    const Vec2 from = fromCenter({200, 0});
    player.press(from);
    for (int step = 1; step <= 10; ++step) {
        player.moveTo(from - Vec2{40.0F * static_cast<float>(step), 0});
        player.nextFrame();
    }
    EXPECT_EQ(buttons(), (std::vector{false, false, false}));
    player.release();
    settle();
    EXPECT_EQ(currentPage(), 1);
    EXPECT_EQ(buttons(), (std::vector{true, true, false}));
    EXPECT_THAT(dots(DOT_ON), ElementsAre(visibleSize().width / 2 - 15));
}

TEST_F(Help, AnyNumberOfPagesCanBeClosed) {
    struct Case {
        int pictures;
        int texts;
        int pages;
    };
    // Pages are the pictures less the two spare ones, never below 0: 5 pictures give 3 pages, 2
    // give none. The texts may be fewer or more than the pages.
    const Case cases[] = {{5, 4, 3}, {4, 1, 2}, {3, 4, 1}, {2, 4, 0}, {0, 0, 0}};
    for (const Case& each : cases) {
        SCOPED_TRACE(testing::Message() << each.pictures << " pictures, " << each.texts << " texts");
        std::string pictures;
        std::string texts;
        // The name stops at help_04, so a fifth entry repeats the fourth picture.
        for (int entry = 1; entry <= each.pictures; ++entry)
            pictures += std::to_string(entry) + "\thelp_0" + std::to_string(std::min(entry, 4)) + "\n";
        for (int entry = 1; entry <= each.texts; ++entry)
            texts += std::to_string(entry) + "\tPage " + std::to_string(entry) + "\n";
        // The tables must be in place before the start that follows.
        device.setFileSystem(std::make_unique<TableFiles>(
            std::map<std::string, std::string>{{"db_help_image_en", pictures}, {"db_help_en", texts}}));
        start();
        std::vector<bool> closed;
        HelpPop* help = HelpPop::create();
        help->init(true);
        // The listener holds a reference to `closed`, so the popup has to be closed before this
        // round of the loop ends.
        help->addCloseEventListener([&closed](Ref*, bool flag) { closed.push_back(flag); });
        show(help);

        EXPECT_EQ(screen::find<PageView>()->getPageCount(), each.pages);
        // A single page has no dots at all.
        EXPECT_EQ(dots(DOT_ON).size() + dots(DOT_OFF).size(), each.pages >= 2 ? each.pages : 0U);
        // Stops on the last page: 3 pages take two taps, and 1 or 0 pages take none.
        for (int page = 0; page + 1 < each.pages; ++page) {
            EXPECT_EQ(screen::showsText("Page " + std::to_string(page + 1)), page < each.texts) << page;
            EXPECT_FALSE(offers(CLOSE));
            tapAndSettle(RIGHT);
        }
        // Where the left button shows, the close button must show too; with a single page the left
        // one may be missing.
        EXPECT_FALSE(offers(LEFT) && !offers(CLOSE));
        EXPECT_FALSE(offers(RIGHT));
        tapAndSettle(CLOSE);
        EXPECT_THAT(closed, ElementsAre(true));
        EXPECT_EQ(screen::find<HelpPop>(), nullptr);
    }
    // Taken once for all the cases. Errors that name a help_0 picture are accepted, and so is an
    // empty list.
    EXPECT_THAT(takeErrors(), testing::Each(testing::HasSubstr("help_0")));
}

TEST_F(Help, TouchesDoNotReachTheScreenUnderneath) {
    openHelp({.food = 10});
    // Read after the help has opened, so that only the tap below can make a difference.
    const int food = gdm()->getFoodNormal();
    player.tap(screen::centerOf(*screen::findPicture(FOOD_BUTTON)));
    settle();
    EXPECT_EQ(gdm()->getFoodNormal(), food);
    EXPECT_NE(screen::find<HelpPop>(), nullptr);
}

}
