/*
 * Puts the message box, toggle button, text scroller and page dots through their use and checks
 * layout and reports. Most tests launch to the title screen, put a widget in front of it, then tap
 * or let time pass. Listeners append to vectors, so the order and number of reports are checked
 * along with their values. Expected positions and heights are added up from the constants below,
 * which have to change together with the widgets' layout.
 */
#include "core/ParamLoader.h"
#include "engine/Services.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "framework/QXMsgbox.h"
#include "framework/QXPageView.h"
#include "framework/QXTextScroller.h"
#include "framework/QXToggleButton.h"
#include "framework/QXUI.h"
#include "story/StoryTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

// Tags of the two texts in a box's popup. The buttons there are tagged from 0, one less than the
// number they report.
constexpr int TAG_MESSAGE = 3;
constexpr int TAG_TITLE = 5;
constexpr float LINE_SIZE = 20;
constexpr float SCROLL_SPEED = 75;
/// How far below the top of its screen a scroller's first line lies, beyond its size, and each next line lower.
constexpr float FIRST_LINE_DROP = 10;
constexpr float LINE_GAP = 15;
/// In front of what the title screen shows.
constexpr int Z_FRONT = 1000;
// A message box's frame: its first row of buttons, each row above, the margins about its texts and the gap between
// them.
constexpr float FIRST_ROW_HEIGHT = 92;
constexpr float ROW_PITCH = 91;
constexpr float TEXT_MARGIN = 45;
constexpr float TEXT_GAP = 20;
// The row of page dots.
constexpr int TAG_FIRST_DOT = 9888;
// Pages count from 0, so this is the second one.
constexpr int DOTS_PAGE = 1;
constexpr float DOTS_CENTER_X = 320;
constexpr float DOTS_Y = 40;
constexpr float DOT_SPACING = 30;
constexpr int Z_DOTS = 5;

class Widgets : public StoryTest {
protected:
    // Without buttons the box gets those of its type, and the highlighted number is not used. The
    // listener is added before the box is shown and holds the fixture, so each box of a test
    // reports into the same list.
    QXMsgbox* showBox(QXMsgbox::Type type, const std::string& title, const std::string& message,
                      const std::vector<std::string>& buttons = {}, int highlighted = 0) {
        auto* box = QXMsgbox::create();
        if (buttons.empty())
            box->init(type, title, message);
        else
            box->init(type, title, message, highlighted, buttons);
        box->addTouchEventListener([this](Ref*, int button) { reported.push_back(button); });
        return show(box);
    }

    // The child must exist. For a box without a title, TAG_TITLE finds nothing and must not be
    // asked for here.
    static Vec2 inFrame(QXMsgbox* box, int tag) { return box->getPopup()->getChildByTag(tag)->getPosition(); }
    static float heightOf(QXMsgbox* box, int tag) {
        return box->getPopup()->getChildByTag(tag)->getContentSize().height;
    }
    static std::string fontOf(const std::string& button) {
        return screen::findButton(button)->getTitle()->getFont().name;
    }

    // Kept for the whole test, so a second box adds its report behind the first one's.
    std::vector<int> reported;
};

TEST_F(Widgets, AMessageBoxOfNoAndYesReportsTheButtonTappedAndCloses) {
    launchToTitle();
    QXMsgbox* box = showBox(QXMsgbox::Type::NoYes, "Leave?", "The day is not over.");
    // Both must be there before going on, since the buttons found below are dereferenced.
    ASSERT_TRUE(offers("No"));
    ASSERT_TRUE(offers("Yes"));
    EXPECT_LT(screen::centerOf(*screen::findButton("No")).x, screen::centerOf(*screen::findButton("Yes")).x);
    // The bold font marks the highlighted button, which is Yes without being asked for.
    EXPECT_EQ(fontOf("Yes"), "Helvetica Bold");
    EXPECT_EQ(fontOf("No"), "Helvetica");
    EXPECT_TRUE(screen::showsText("Leave?"));
    EXPECT_TRUE(screen::showsText("The day is not over."));
    screenshot("message-box");
    // The title stands above the message, and the frame is as tall as the buttons and texts need.
    const float frameWidth = box->getPopup()->getContentSize().width;
    // Each of the two buttons is centred in its half of the frame.
    EXPECT_FLOAT_EQ(inFrame(box, 0).x, frameWidth / 4);
    EXPECT_FLOAT_EQ(inFrame(box, 1).x, frameWidth * 3 / 4);
    EXPECT_GT(inFrame(box, TAG_TITLE).y, inFrame(box, TAG_MESSAGE).y);
    // Summed from the bottom up: the row of buttons, a margin, the message, the gap, the title and
    // a margin.
    EXPECT_FLOAT_EQ(box->getPopup()->getContentSize().height, FIRST_ROW_HEIGHT + TEXT_MARGIN +
                                                                  heightOf(box, TAG_MESSAGE) + TEXT_GAP +
                                                                  heightOf(box, TAG_TITLE) + TEXT_MARGIN);

    tap("Yes");
    // Reported numbers start at 1, so Yes, tagged 1, is 2.
    EXPECT_THAT(reported, ElementsAre(2));
    EXPECT_EQ(screen::find<QXMsgbox>(), nullptr);
    EXPECT_FALSE(offers("No"));
}

TEST_F(Widgets, StackedButtonsCountFromTheBottomAndAnEmptyTitleIsNotDrawn) {
    launchToTitle();
    // The highlighted number counts from 1 as well: 3 is the third button, the topmost.
    QXMsgbox* box = showBox(QXMsgbox::Type::ThreeStacked, "", "Which one?", {"First", "Second", "Third"}, 3);
    EXPECT_EQ(box->getPopup()->getChildByTag(TAG_TITLE), nullptr);
    // The lowest button sits in the middle of the first row, 92 / 2 = 46, and each further one is
    // 91 higher.
    EXPECT_FLOAT_EQ(inFrame(box, 0).y, 46);
    EXPECT_FLOAT_EQ(inFrame(box, 1).y, 137);
    EXPECT_FLOAT_EQ(inFrame(box, 2).y, 228);
    EXPECT_EQ(fontOf("Third"), "Helvetica Bold");
    EXPECT_EQ(fontOf("First"), "Helvetica");
    // The gap between the texts is counted even without a title, so the frame is 92 + 182 + 45 +
    // 20 + 45 = 384 plus the message's height.
    EXPECT_FLOAT_EQ(box->getPopup()->getContentSize().height, FIRST_ROW_HEIGHT + 2 * ROW_PITCH + TEXT_MARGIN +
                                                                  heightOf(box, TAG_MESSAGE) + TEXT_GAP + TEXT_MARGIN);
    tap("Second");
    EXPECT_THAT(reported, ElementsAre(2));
    EXPECT_EQ(screen::find<QXMsgbox>(), nullptr);

    // One given button and the OK that follows it show as one button.
    showBox(QXMsgbox::Type::OneOrOk, "Done", "Saved.", {"Fine"});
    EXPECT_TRUE(offers("Fine"));
    EXPECT_FALSE(offers("OK"));
    tap("Fine");
    EXPECT_THAT(reported, ElementsAre(2, 1));
}

TEST_F(Widgets, AToggleFlipsAtEachTapAndAForcedStateThatItHasChangesNothing) {
    launchToTitle();
    QXToggleButton* toggle = QXUI::createToggleButtonConfig(visibleSize().center());
    // In front of the title screen, so that the tap at the centre reaches the toggle and not what
    // lies beneath.
    director().getRunningScene()->addChild(toggle, Z_FRONT);
    std::vector<bool> told;
    toggle->addTouchEventListener([&told](Ref*, bool on) { told.push_back(on); });
    ASSERT_TRUE(toggle->isOn());

    player.tap(visibleSize().center());
    EXPECT_FALSE(toggle->isOn());
    EXPECT_THAT(told, ElementsAre(false));
    // It is already off, so the listener hears nothing. The next call does change the state and is
    // reported like a tap.
    toggle->setForceOnOff(false);
    EXPECT_THAT(told, ElementsAre(false));
    toggle->setForceOnOff(true);
    EXPECT_TRUE(toggle->isOn());
    EXPECT_THAT(told, ElementsAre(false, true));
    player.tap(visibleSize().center());
    EXPECT_THAT(told, ElementsAre(false, true, false));
}

TEST_F(Widgets, ScrolledLinesRiseAtTheirSpeedAndTellWhenTheyReachTheMiddleAndWhenTheyHaveGone) {
    launchToTitle();
    auto* scroller = QXTextScroller::create();
    scroller->init(std::vector<std::string>{"one", "two", "three"}, LINE_SIZE, ParamLoader::getFontName(),
                   {255, 255, 255});
    std::vector<std::string> told;
    // The listeners write to a local vector, which has to outlive the scrolling.
    scroller->onEndReachedMiddle = [&told](Ref*) { told.emplace_back("middle"); };
    scroller->onEndLeftScreen = [&told](Ref*) { told.emplace_back("gone"); };
    director().getRunningScene()->addChild(scroller, Z_FRONT);

    // The first line lies the font size and 10 below the top of a screen's height, each next the size and 15 lower.
    const float height = visibleSize().height;
    // The node tagged 0 carries all the lines and is the one that moves. It starts a full screen's
    // height down, so the first line begins 30 below the bottom edge.
    Node* base = scroller->getChildByTag(0);
    std::vector<float> lines;
    for (const Handle<Node>& line : base->getChildren())
        lines.push_back(line->getPosition().y);
    EXPECT_THAT(lines, ElementsAre(height - 30, height - 65, height - 100));
    EXPECT_FLOAT_EQ(base->getPosition().y, -height);

    // The drop of the first line plus a full step for each of three lines: 30 + 3 * 35 = 135.
    const float textHeight = (LINE_SIZE + FIRST_LINE_DROP) + 3 * (LINE_SIZE + LINE_GAP);
    // The base has to rise by half the screen and the text's height. On a screen 960 high that is
    // (480 + 135) / 75 = 8.2 seconds.
    const double toMiddle = (height / 2 + textHeight) / SCROLL_SPEED;
    const double offScreen = height / 2 / SCROLL_SPEED;
    scroller->start();
    // Stopping 0.1 seconds short and then waiting 0.2 catches the report between two close
    // moments, so one that comes early fails as well as one that comes late.
    player.wait(std::chrono::duration<double>(toMiddle - 0.1));
    EXPECT_TRUE(told.empty());
    player.wait(0.2s);
    EXPECT_THAT(told, ElementsAre("middle"));
    EXPECT_NEAR(base->getPosition().y, -height + height / 2 + textHeight, SCROLL_SPEED * 0.2);
    // Half a screen more takes the end of the text from the middle past the top. The 0.1 seconds
    // already gone by leave room for the report.
    player.wait(std::chrono::duration<double>(offScreen));
    EXPECT_THAT(told, ElementsAre("middle", "gone"));

    // Stopped, it stays.
    auto* other = QXTextScroller::create();
    // The other form of init, which takes a ValueVector. No listeners are set, and it scrolls
    // without them.
    other->init(ValueVector{"a"}, LINE_SIZE, ParamLoader::getFontName(), {255, 255, 255});
    director().getRunningScene()->addChild(other);
    other->start();
    player.wait(1s);
    other->stop();
    const float stopped = other->getChildByTag(0)->getPosition().y;
    // One second at 75 a second, give or take 2 for the steps of the frames.
    EXPECT_NEAR(stopped, -height + SCROLL_SPEED, 2);
    player.wait(5s);
    EXPECT_EQ(other->getChildByTag(0)->getPosition().y, stopped);
}

TEST_F(Widgets, PageDotsCentreOnTheGivenPointAndFollowTheCurrentPage) {
    launchToTitle();
    // The first dot lies half the row's width left of the centre: 320 - 30 * (4 - 1) / 2 = 275 for
    // four pages. A single page gets no dots.
    const std::vector<std::pair<int, std::vector<float>>> cases{
        {1, {}}, {3, {290, 320, 350}}, {4, {275, 305, 335, 365}}};
    for (const auto& [pages, xs] : cases) {
        const Handle<QXPageView> view(QXPageView::create());
        // The guide is not told how many pages there are, so they have to be added before it is
        // set up.
        for (int page = 0; page < pages; ++page)
            view->addPage();
        view->initPageGuide(DOTS_PAGE, "on.png", "off.png", DOTS_CENTER_X, DOTS_Y, DOT_SPACING, Z_DOTS);
        std::vector<float> shown;
        for (int page = 0; page < pages; ++page)
            if (const auto* dot = view->getChildByTag<Sprite>(TAG_FIRST_DOT + page)) {
                shown.push_back(dot->getPosition().x);
                EXPECT_EQ(dot->getPictureName(), page == DOTS_PAGE ? "on.png" : "off.png") << pages << " pages";
            }
        // Exact comparison works because these positions are whole numbers, which a float holds
        // without error.
        EXPECT_EQ(shown, xs) << pages << " pages";
        // With three or four pages the last one is not DOTS_PAGE, so the old dot must go off and
        // another come on. With one page there is no dot, and the call must cope with that.
        view->updatePageGuide(pages - 1);
        if (pages > 1) {
            EXPECT_EQ(view->getChildByTag<Sprite>(TAG_FIRST_DOT + DOTS_PAGE)->getPictureName(), "off.png");
            EXPECT_EQ(view->getChildByTag<Sprite>(TAG_FIRST_DOT + pages - 1)->getPictureName(), "on.png");
        }
    }
}

}
