/*
 * Takes the director through replacing, pushing and popping scenes, and checks who gets input,
 * when scenes are freed and what is drawn meanwhile. A change is asked for first and happens
 * later, so the tests move the clock between the request and the check. Witness scenes report to a
 * diary owned by the fixture, which puts the events of two scenes in one order.
 */
#include "engine/scene/Director.h"
#include "engine/input/EventDispatcher.h"
#include "support/DeviceTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

constexpr float FADE = 0.5F;

/// Writes what happens to it into a diary.
class Witness final : public Scene {
public:
    Witness(std::string name, std::vector<std::string>& diary) : name_(std::move(name)), diary_(diary) {
        addInputListener({
            .began = [this](const Touch&) { return note("began"); },
            .ended = [this](const Touch&) { note("ended"); },
            .cancelled = [this](const Touch&) { note("cancelled"); },
            .keyReleased = [this](Key) { note("key"); },
        });
    }
    ~Witness() override { note("freed"); }
    void onEnterTransitionDidFinish() override { note("entered"); }

private:
    // The result is true so that the began handler can return it and take the touch.
    bool note(const std::string& what) {
        diary_.push_back(name_ + " " + what);
        return true;
    }

    std::string name_;
    std::vector<std::string>& diary_;
};

class Scenes : public EngineTest {
protected:
    // The game has to end here: the diary is destroyed before the base class is, and a witness
    // freed after that would write into it.
    ~Scenes() override { player.kill(); }
    Scene* witness(const std::string& name) { return make<Witness>(name, diary); }

    std::vector<std::string> diary;
};

TEST_F(Scenes, FromTheRequestToTheEndOfTheFadeThereIsNoInputButEventsFlow) {
    director().runScene(witness("old"));
    events().listen("news", nullptr, [this](const Value&) { diary.emplace_back("news"); });
    player.nextFrame();
    // The finger stays down, so there is a touch for the scene change to cancel.
    player.press({1, 1});

    director().replaceScene({witness("new"), FADE});
    // The taps and back presses come at 0.2 and 0.4 s, inside the fade of 0.5 s, and leave no
    // trace in the diary. The last 0.1 s completes the fade, and the next back press reaches the
    // new scene.
    for (int step = 0; step < 2; ++step) {
        player.wait(0.2s);
        player.tap({1, 1});
        player.pressBack();
    }
    events().post("news");
    player.wait(0.1s);
    player.pressBack();

    EXPECT_THAT(
        diary, ElementsAre("old entered", "old began", "old cancelled", "news", "old freed", "new entered", "new key"));
}

TEST_F(Scenes, AChangeWaitsForTheHandlerThatAskedForIt) {
    Node* before = &scene();
    Node* duringHandler = nullptr;
    scene().addInputListener({.keyReleased = [&](Key) {
        // The handler belongs to the scene that is being replaced, so a change on the spot could
        // free it while it is still running.
        director().replaceScene({make<Scene>()});
        duringHandler = &scene();
    }});
    player.pressBack();
    EXPECT_EQ(duringHandler, before);
    EXPECT_NE(&scene(), before);
}

TEST_F(Scenes, ACoveredScenePausesAndResumesIntact) {
    Node& covered = scene();
    auto* early = add<Node>();
    early->runAction(act::moveTo(2, {20, 0}));
    player.wait(1s);
    director().pushScene({make<Scene>()});
    player.nextFrame();

    int touches = 0;
    auto* late = make<Node>();
    // Added while the scene is covered, this node must neither run its action nor get touches
    // until the scene is back.
    covered.addChild(late);
    late->runAction(act::hide());
    late->addInputListener({.began = [&](const Touch&) { return ++touches > 0; }});
    player.wait(10s);
    player.tap({1, 1});
    EXPECT_TRUE(late->isVisible());

    director().popAndReplace({director().getPreviousScene()});
    player.wait(0.5s);
    player.tap({1, 1});
    EXPECT_EQ(director().getSceneCount(), 1U);
    // The node covers 20 in 2 s: it reached 10 before the push, the 10 s under cover add nothing,
    // and the last 0.5 s adds 5.
    EXPECT_NEAR(early->getPosition().x, 15, 0.01);
    EXPECT_FALSE(late->isVisible());
    EXPECT_EQ(touches, 1);
}

TEST_F(Scenes, AFadePassesThroughBlack) {
    add<ColorLayer>(Color4B{200, 0, 0, 255});
    auto* next = make<Scene>();
    next->addChild(make<ColorLayer>(Color4B{0, 200, 0, 255}));
    director().replaceScene({next, FADE});
    std::vector<Color3B> seen;
    // Each step is a quarter of the fade: the old red is halved to 100, then all is black, then
    // the new green is at 100 and at last at 200.
    for (int step = 0; step < 4; ++step) {
        player.wait(0.125s);
        seen.push_back(player.look().at(9, 9).rgb());
    }
    EXPECT_NEAR(seen[0].r, 100, 1);
    EXPECT_EQ(seen[1], BLACK);
    EXPECT_NEAR(seen[2].g, 100, 1);
    EXPECT_EQ(seen[3], (Color3B{0, 200, 0}));
}

TEST_F(Scenes, AWideWindowLetterboxesTheDesignArea) {
    // The layer is far larger than the design area, so it would paint the bars white if drawing
    // were not cut off at the viewport. The bars are (400 - 180) / 2 = 110 wide, which leaves
    // columns 110 to 289 for the scene.
    add<ColorLayer>(withOpacity(WHITE), Size{5000, 5000});
    device.setFrameSize({400, 320});
    const Image frame = player.look();
    EXPECT_EQ(director().getView()->getViewport(), (Rect{110, 0, 180, 320}));
    EXPECT_EQ(frame.at(109, 0).rgb(), BLACK);
    EXPECT_EQ(frame.at(289, 319).rgb(), WHITE);
    EXPECT_EQ(frame.at(290, 319).rgb(), BLACK);
}

}
