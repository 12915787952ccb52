/*
 * Drives a scroll view with simulated drags, flicks and taps, then checks the content's position
 * and the drawn pixels. A white layer 1400 points tall sits in a view of 400, which leaves 1000
 * points to scroll. Points count upwards from the bottom, so moving the finger up reveals lower
 * content.
 */
#include "engine/widgets/ScrollView.h"

#include "engine/scene/Layer.h"
#include "support/DeviceTest.h"

using namespace engine;

namespace {

constexpr Size VIEW{400, 400};
constexpr Size CONTENT{400, 1400};
constexpr Vec2 LOW{200, 100};
constexpr Vec2 HIGH{200, 300};

class Scrolling : public EngineTest {
protected:
    Scrolling() {
        view->setContainerSize(CONTENT);
        view->setContentSize(VIEW);
        view->getContainer()->addChild(make<ColorLayer>(withOpacity(WHITE), CONTENT));
    }

    float getTopOfContent() const { return view->getContainer()->getBoundingBox().maxY(); }

    bool isWhiteAt(int x, int y) {
        const Image frame = player.look();
        // Image rows count from the top, so y must be at least 1 to stay inside the picture.
        return frame.at(x, frame.height - y) == withOpacity(WHITE);
    }

    // Initialised before the constructor body runs, which already uses it.
    ScrollView* view = add<ScrollView>();
};

TEST_F(Scrolling, StartsAtTheTopAndStopsAtBothEnds) {
    EXPECT_EQ(getTopOfContent(), VIEW.height);
    player.drag(HIGH, LOW);
    EXPECT_EQ(getTopOfContent(), VIEW.height);
    // The drag of 1100 points exceeds the 1000 available, so the container must stop at 0.
    player.drag(LOW, {200, 1200});
    player.wait(1s);
    EXPECT_EQ(view->getContainer()->getPosition().y, 0);

    view->setContainerSize({400, 100});
    player.drag(LOW, HIGH);
    EXPECT_EQ(getTopOfContent(), VIEW.height);
}

TEST_F(Scrolling, AFlickCoastsUntilItIsCaughtAndARestedFingerDoesNot) {
    player.press(LOW);
    player.moveTo(HIGH);
    player.wait(0.5s);
    player.release();
    player.wait(1s);
    // Just the 200 points dragged: the pause before the release leaves no speed to coast on.
    EXPECT_EQ(view->getScrollOffset(), 200);

    player.drag(LOW, HIGH);
    player.wait(0.2s);
    const float caughtAt = view->getScrollOffset();
    EXPECT_GT(caughtAt, 450);
    player.tap(LOW);
    player.wait(1s);
    EXPECT_EQ(view->getScrollOffset(), caughtAt);
}

TEST_F(Scrolling, TheContentIsClippedAndTheBarShowsWhereItIs) {
    constexpr int BAR_X = 394;
    EXPECT_FALSE(isWhiteAt(BAR_X, 390));
    EXPECT_TRUE(isWhiteAt(BAR_X, 10));
    player.drag(LOW, {200, 1200});
    EXPECT_TRUE(isWhiteAt(BAR_X, 390));
    EXPECT_FALSE(isWhiteAt(BAR_X, 10));
    // This point is above the view, where unclipped content would show.
    EXPECT_FALSE(isWhiteAt(200, 410));
    view->setScrollBarEnabled(false);
    EXPECT_TRUE(isWhiteAt(BAR_X, 10));
}

}
