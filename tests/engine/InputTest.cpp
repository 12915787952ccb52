/*
 * Drives touches, buttons, named events and calls from the host through the engine, and checks who
 * hears what and in which order. Listeners write their names to heard and buttons count in fires,
 * so a test compares the whole record, and one call too many fails it just as a missing one does.
 * The player stands in for the finger and the app's surroundings.
 */
#include "engine/input/EventDispatcher.h"
#include "engine/ports/Host.h"
#include "engine/widgets/Button.h"
#include "support/DeviceTest.h"

#include <thread>

using namespace engine;
using testing::ElementsAre;

namespace {

class Input : public EngineTest {
protected:
    // Adds a node whose listener claims every touch offered to it, by returning true, and notes
    // both its start and its end. With swallows set, listeners further back are not offered the
    // touch.
    Node* listen(Node& parent, int z, const std::string& name, bool swallows = false) {
        auto* node = make<Node>();
        parent.addChild(node, z);
        node->addInputListener({
            .began =
                [this, name](const Touch&) {
                    heard.push_back(name);
                    return true;
                },
            .ended = [this, name](const Touch&) { heard.push_back(name + " end"); },
            .swallows = swallows,
        });
        return node;
    }

    Button* addButton(Node& parent) {
        // White while in use and black when disabled, so that a frame's pixels tell the states
        // apart.
        auto* button = make<Button>(ButtonPictures{makePicture("on.png", 100, 100, withOpacity(WHITE)), "",
                                                   makePicture("off.png", 100, 100, withOpacity(BLACK))});
        button->setPosition(ON_BUTTON);
        button->setOnRelease([this] { ++fires; });
        parent.addChild(button);
        return button;
    }

    static constexpr Vec2 ON_BUTTON{300, 300};
    std::vector<std::string> heard;
    int fires = 0;
};

TEST_F(Input, TouchesGoFrontToBackUntilSwallowedAndStayWithTheirClaimants) {
    listen(scene(), 0, "buried");
    Node* parent = listen(scene(), 1, "parent");
    // A z of -1 puts this one behind its own parent, but still before "buried", since the parent's
    // z of 1 counts first. It swallows the touch, so "buried" hears nothing.
    listen(*parent, -1, "behind", true);
    listen(*parent, 0, "child");
    // Hiding the parent does not silence plain listeners, unlike buttons, which stop taking
    // touches.
    parent->setVisible(false);

    player.press({1, 1});
    // In front of all others and swallowing, yet it hears no end: the touch belongs to those who
    // claimed it at the press.
    listen(scene(), 9, "latecomer", true);
    player.release();
    EXPECT_THAT(heard, ElementsAre("child", "parent", "behind", "child end", "parent end", "behind end"));
}

TEST_F(Input, AButtonFiresOnlyForATouchThatEndsOnIt) {
    addButton(scene());
    player.drag(ON_BUTTON, {500, 500});
    player.drag({500, 500}, ON_BUTTON);
    player.press(ON_BUTTON);
    player.cancelTouch();
    EXPECT_EQ(fires, 0);
    player.tap(ON_BUTTON);
    EXPECT_EQ(fires, 1);
}

TEST_F(Input, AButtonThatIsOutOfUseTakesNothingAndNeverFires) {
    const std::vector<std::function<void(Button&)>> ways{
        [](Button& button) { button.setVisible(false); },
        [](Button& button) { button.getParent()->setVisible(false); },
        [](Button& button) { button.setEnabled(false); },
        [](Button& button) { button.removeFromParent(); },
    };
    // Lies behind the buttons and hears only the touches that they let through.
    listen(scene(), -1, "floor");
    for (const auto& putOutOfUse : ways) {
        Button* button = addButton(*add<Node>());
        heard.clear();
        player.press(ON_BUTTON);
        // In mid-press, so the release must not fire either. The button took this press, which is
        // why the floor hears only the tap that follows.
        putOutOfUse(*button);
        player.release();
        player.tap(ON_BUTTON);
        EXPECT_EQ(fires, 0);
        EXPECT_THAT(heard, ElementsAre("floor", "floor end"));
    }
}

TEST_F(Input, ThePressShrinkLeavesTheButtonsOwnScaleAloneAndDisablingShows) {
    Button* button = addButton(scene());
    button->setPressZoom(-0.1F);
    button->runAction(act::scaleTo(1, 2));
    player.press(ON_BUTTON);
    player.wait(1s);
    const Image pressed = player.look();
    EXPECT_EQ(button->getScale().x, 2);
    // The action ends at scale 2, which makes the button 200 wide, and the press takes a tenth off
    // that: 180, so its right edge is at 300 + 90 = 390. Taking 0.1 from the scale itself would
    // put the edge at 395, and 392 would still be white.
    EXPECT_EQ(pressed.at(388, 980).rgb(), WHITE);
    EXPECT_EQ(pressed.at(392, 980).rgb(), BLACK);

    button->setEnabled(false);
    EXPECT_EQ(button->getPictureName(), pathOf("off.png"));
}

TEST_F(Input, NamedEventsNestAndSurviveChangesInMidDispatch) {
    const auto note = [this](const char* name) { return [this, name](const Value&) { heard.emplace_back(name); }; };
    events().listen("inner", nullptr, [this](const Value& payload) { heard.push_back(payload.asString()); });
    events().listen("outer", nullptr, [&](const Value&) {
        // Takes away "removed" before its turn in this same dispatch. "added" joins too late for
        // this one and is first heard at the second post.
        events().removeListeners("outer");
        events().listen("outer", nullptr, note("added"));
        events().post("inner", 7);
        heard.emplace_back("first");
    });
    events().listen("outer", nullptr, note("removed"));
    events().post("outer");
    // The handle is a temporary, so the owner is gone when this statement ends, and its listener
    // must not be called.
    events().listen("outer", makeHandle<Node>().get(), note("freed"));
    events().post("outer");
    EXPECT_THAT(heard, ElementsAre("7", "first", "added"));
}

TEST_F(Input, TheHostsCallsReachTheMainThreadInOrderAlsoInTheBackground) {
    setHostCallback("code", [this, main = std::this_thread::get_id()](const Value& arguments) {
        heard.push_back(std::this_thread::get_id() == main ? arguments.at(0).asString() : "wrong thread");
    });
    player.leaveApp();
    std::thread([] {
        deliverHostCallback("code", {1});
        deliverHostCallback("unheard", {2});
        deliverHostCallback("code", {3});
    }).join();
    // The thread has been joined, so all three calls are already waiting when this frame hands
    // them on.
    player.nextFrame();
    EXPECT_THAT(heard, ElementsAre("1", "3"));
}

}
