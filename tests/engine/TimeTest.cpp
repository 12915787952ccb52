/*
 * Moves simulated time forward and checks how far actions and timers have come, including when
 * callbacks stop, remove or delete what is running them. Actions are built with the act functions
 * and run on a node, while Ticker supplies a timer method that counts its calls. Nodes from add()
 * are on the scene; a few tests hold a parentless node themselves to check who keeps it alive and
 * when its time runs.
 */
#include "support/DeviceTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class Ticker final : public Node {
public:
    void tick() {
        // Counted before the callback, so onTick already sees this tick.
        ++ticks;
        if (onTick)
            onTick();
    }

    int ticks = 0;
    std::function<void()> onTick;
};

using Time = EngineTest;

TEST_F(Time, ASequenceCarriesLeftOverTimeFromStepToStep) {
    auto* node = add<Node>();
    node->runAction(act::forever(act::sequence({act::moveTo(0.25F, {100, 0}), act::moveTo(0.25F, {0, 0})})));
    player.setFrameTime(0.07s);
    // 20 rounds of 0.5 s and half of a 0.25 s move. Frames of 0.07 s do not fit the steps, so
    // dropping the excess at the end of each step would make the node lag behind.
    player.wait(10.125s);
    EXPECT_NEAR(node->getPosition().x, 50, 0.1);
}

TEST_F(Time, ActionsTogetherEndWithTheLongest) {
    auto* node = add<Node>();
    node->runAction(act::sequence({act::together({act::scaleTo(0.2F, 2), act::fadeOut(0.4F)}), act::hide()}));
    player.wait(0.3s);
    EXPECT_EQ(node->getScale(), (Vec2{2, 2}));
    // Three quarters through the fade, 255 × 0.25 ≈ 64 is left; hide() has to wait for the full
    // 0.4 s.
    EXPECT_NEAR(node->getOpacity(), 64, 1);
    EXPECT_TRUE(node->isVisible());
    player.wait(0.1s);
    EXPECT_FALSE(node->isVisible());
}

TEST_F(Time, ABounceTouchesItsTargetAndNeverPassesIt) {
    auto* node = add<Node>();
    node->runAction(act::moveTo(2.75F, {0, 100}, ease::bounceOut()));
    std::vector<float> heights;
    // With 2.75 s in total, the bounce curve touches 100 at 1.0, 2.0 and 2.75 s and dips to 75 and
    // 94 at 1.5 and 2.25 s.
    for (const auto time : {1.0s, 0.5s, 0.5s, 0.25s, 0.5s}) {
        player.wait(time);
        heights.push_back(std::round(node->getPosition().y));
    }
    EXPECT_THAT(heights, ElementsAre(100, 75, 100, 94, 100));
}

TEST_F(Time, ACallbackMayStopItsOwnActionAndStartAnother) {
    auto* node = add<Node>();
    // The long captured string makes the callback own memory, which it reads after stopping the
    // action that holds it. The callback therefore has to outlive its own cancellation.
    const auto restart = [node, name = std::string(100, 'x')] {
        node->stopAllActions();
        node->runAction(act::moveTo(1, {static_cast<float>(name.size()), 0}));
    };
    node->runAction(act::sequence({act::call(restart), act::hide()}));
    player.wait(2s);
    EXPECT_EQ(node->getPosition().x, 100);
    EXPECT_TRUE(node->isVisible());
}

TEST_F(Time, ANodeThatRemovesItselfLivesUntilItsCallbackReturns) {
    const Weak<Ticker> ticker = add<Ticker>();
    bool outlivedRemoval = false;
    ticker->onTick = [&] {
        ticker->removeFromParent();
        // The weak pointer must still find the node here, and be empty once the callback has
        // returned.
        outlivedRemoval = ticker && ticker->ticks == 1;
    };
    ticker->schedule(&Ticker::tick, 1);
    player.wait(1s);
    EXPECT_TRUE(outlivedRemoval);
    EXPECT_FALSE(ticker);
}

TEST_F(Time, StoppingByTagTakesEveryActionOfThatTagAndNoOther) {
    auto* node = add<Node>();
    node->runAction(act::moveTo(1, {5, 5}), 0);
    node->runAction(act::fadeOut(1), 0);
    // Runs without a tag, which must not be confused with tag 0.
    node->runAction(act::scaleTo(1, 3));
    node->stopActionsByTag(0);
    player.wait(1s);
    EXPECT_EQ(node->getPosition(), Vec2{});
    EXPECT_EQ(node->getOpacity(), OPAQUE);
    EXPECT_EQ(node->getScale().x, 3);
}

TEST_F(Time, StoppingActionsSparesChildrenAndTimers) {
    auto* ticker = add<Ticker>();
    auto* child = make<Node>();
    ticker->addChild(child);
    child->runAction(act::hide());
    ticker->schedule(&Ticker::tick, 1);
    ticker->stopAllActions();
    player.wait(1s);
    EXPECT_FALSE(child->isVisible());
    EXPECT_EQ(ticker->ticks, 1);
}

TEST_F(Time, AKeptActionRunsAgainFromItsStart) {
    int calls = 0;
    const Action kept = act::repeat(2, act::sequence({act::delay(1), act::call([&] { ++calls; })}));
    auto* node = add<Node>();
    node->runAction(kept);
    player.wait(1.5s);
    node->stopAction(kept);
    node->runAction(kept);
    // Resuming would make the second call after 0.5 s, starting over makes it after 1 s. The count
    // must still be 1 here and reach 1 + 2 = 3 later.
    player.wait(0.9s);
    EXPECT_EQ(calls, 1);
    player.wait(5s);
    EXPECT_EQ(calls, 3);
}

TEST_F(Time, SchedulingTwiceKeepsOneTimerThatDoesNotDrift) {
    auto* ticker = add<Ticker>();
    ticker->schedule(&Ticker::tick, 0.15F);
    ticker->schedule(&Ticker::tick, 0.15F);
    player.wait(0.14s);
    EXPECT_EQ(ticker->ticks, 0);
    // 15.01 s in total, just past 100 × 0.15 s. Two timers would give 200 ticks, and lateness that
    // added up from tick to tick would give fewer than 100.
    player.wait(14.87s);
    EXPECT_EQ(ticker->ticks, 100);
}

TEST_F(Time, ActionsWaitUntilTheirNodeIsOnStage) {
    // The handle owns the node while it has no parent.
    const auto node = makeHandle<Node>();
    node->runAction(act::moveTo(1, {10, 0}));
    player.wait(5s);
    scene().addChild(node.get());
    // The 5 s before the node was added must not count, so the move is half done.
    player.wait(0.5s);
    EXPECT_NEAR(node->getPosition().x, 5, 0.01);
}

TEST_F(Time, AParentlessNodeThatDeclaresItselfRunningTicksUntilItsOwnerDeletesIt) {
    auto ticker = std::make_unique<Ticker>();
    ticker->onEnter();
    ticker->schedule(&Ticker::tick, 1);
    player.wait(2s);
    EXPECT_EQ(ticker->ticks, 2);
    ticker.reset();
    // Checks nothing by itself: a timer left behind would run on the deleted node during these
    // frames.
    player.wait(2s);
}

TEST_F(Time, AParentlessNodeMayBeDeletedByItsOwnerFromItsOwnAction) {
    auto node = std::make_unique<Node>();
    node->onEnter();
    int calls = 0;
    node->runAction(act::sequence({act::delay(1), act::call([&] {
                                       // Counted before the node is destroyed, in a variable that
                                       // belongs to the test and not to the node.
                                       ++calls;
                                       node.reset();
                                   })}));
    player.wait(2s);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(node, nullptr);
}

TEST_F(Time, TimeInTheBackgroundIsNotReplayed) {
    auto* ticker = add<Ticker>();
    ticker->schedule(&Ticker::tick, 1);
    player.leaveApp();
    player.wait(60s);
    player.returnToApp();
    // Replaying the minute away would give 61 ticks.
    player.wait(1.5s);
    EXPECT_EQ(ticker->ticks, 1);
}

}
