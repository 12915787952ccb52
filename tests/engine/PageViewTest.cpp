/*
 * Turns the pages of a page view by drags, taps and calls, and checks where they come to rest and
 * what is reported. The fixture builds the view off the stage, and open() puts it on, so a test
 * can also act before that. settle() is the common check after each step: it lets the movement
 * end, requires the current page alone to be in view, and hands over the turns reported since the
 * last time.
 */
#include "engine/widgets/PageView.h"

#include "engine/widgets/ScrollView.h"
#include "support/DeviceTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr int PAGE_COUNT = 3;
constexpr float THRESHOLD = 160;
constexpr Vec2 FINGER{360, 300};

class Paging : public EngineTest {
protected:
    Paging() {
        view->setContentSize(visibleSize());
        view->setTurnThreshold(THRESHOLD);
        for (int page = 0; page < PAGE_COUNT; ++page)
            view->addPage();
        view->setOnTurned([this] { turns_.push_back(view->getCurrentPage()); });
    }

    void open() { scene().addChild(view.get()); }
    void swipe(Vec2 by) { player.drag(FINGER, FINGER + by); }
    float leftOfPage(int page) const { return view->getPage(page)->toScene({}).x; }

    /// The turns reported since the last call, once all has come to rest with the current page alone in view.
    std::vector<int> settle() {
        player.wait(1s);
        EXPECT_EQ(leftOfPage(view->getCurrentPage()), 0);
        for (int page = 0; page < PAGE_COUNT; ++page)
            EXPECT_EQ(view->getPage(page)->isVisible(), page == view->getCurrentPage());
        // Empties the list as it returns it, so each call answers only for what came after the one
        // before.
        return std::exchange(turns_, {});
    }

    Handle<PageView> view = makeHandle<PageView>();

private:
    std::vector<int> turns_;
};

TEST_F(Paging, EverySettleOfADragIsReportedOnce) {
    open();
    // In order from page 0: nothing lies before it, 150 is short of the threshold, 170 and 300
    // turn on to 1 and 2, nothing lies after 2, and 170 turns back to 1. A drag that turns no page
    // is reported too.
    const std::pair<float, int> dragsAndPages[] = {{300, 0}, {-150, 0}, {-170, 1}, {-300, 2}, {-300, 2}, {170, 1}};
    for (const auto& [distance, page] : dragsAndPages) {
        swipe({distance, 20});
        EXPECT_THAT(settle(), ElementsAre(page)) << distance;
    }
}

TEST_F(Paging, PagesFollowTheFingerAndSpringBackWhenItIsCancelled) {
    open();
    auto* dot = make<Node>();
    // A plain child is no page: it neither moves with the pages nor counts as one.
    view->addChild(dot);
    player.press(FINGER);
    player.moveTo(FINGER - Vec2{300, 0});
    EXPECT_EQ(leftOfPage(0), -300);
    EXPECT_TRUE(view->getPage(1)->isShowing());
    EXPECT_EQ(dot->toScene({}).x, 0);
    EXPECT_EQ(view->getPageCount(), PAGE_COUNT);
    // A release here would turn the page, as 300 is past the threshold; cancelling brings page 0
    // back.
    player.cancelTouch();
    EXPECT_THAT(settle(), ElementsAre(0));
}

TEST_F(Paging, ScrollingJumpsBeforeTheStageGlidesOnItAndAlwaysReports) {
    // Numbers out of range go to the nearest page, here the last. Off the stage the jump is
    // complete without a frame.
    view->scrollToPage(99);
    EXPECT_EQ(leftOfPage(2), 0);
    open();
    EXPECT_THAT(settle(), ElementsAre(2));
    view->scrollToPage(2);
    EXPECT_THAT(settle(), ElementsAre(2));
    view->scrollToPage(-1);
    player.nextFrame();
    // One frame on, page 0 is still left of its place, so the view glides and does not jump.
    EXPECT_LT(leftOfPage(0), 0);
    EXPECT_THAT(settle(), ElementsAre(0));
}

TEST_F(Paging, ATouchDuringAGlideDoesNotStrandThePages) {
    open();
    view->scrollToPage(1);
    player.nextFrame();
    player.tap(FINGER);
    EXPECT_THAT(settle(), ElementsAre(1));

    view->scrollToPage(0);
    player.nextFrame();
    // Catches the pages in mid-glide with a drag too short to turn one; they must still come to
    // rest on a page.
    swipe({-20, 0});
    EXPECT_THAT(settle(), ElementsAre(0));
}

TEST_F(Paging, AHiddenViewTakesNoTouch) {
    open();
    view->setVisible(false);
    swipe({-300, 0});
    EXPECT_THAT(settle(), IsEmpty());
}

TEST_F(Paging, AScrollViewOnAPageKeepsUprightDragsAndPassesSidewaysOnes) {
    auto* story = make<ScrollView>();
    story->setContentSize({720, 600});
    story->setContainerSize({720, 5000});
    view->getPage(0)->addChild(story);
    open();

    // Sideways this is past the threshold, but it is more upright than sideways, so the story
    // keeps it and no page turns.
    swipe({-200, 250});
    EXPECT_THAT(settle(), IsEmpty());
    // Lets the story come to rest, or the comparison of its offset at the end would not hold.
    player.wait(3s);
    const float offset = story->getScrollOffset();
    EXPECT_GT(offset, 250);

    swipe({-250, 200});
    EXPECT_THAT(settle(), ElementsAre(1));
    EXPECT_EQ(story->getScrollOffset(), offset);
}

}
