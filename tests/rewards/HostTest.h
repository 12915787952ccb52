#pragma once

#include "engine/ports/Host.h"
#include "engine/scene/Sprite.h"
#include "rewards/VrkRewardWindow.h"
#include "story/StoryTest.h"

#include <algorithm>

/// Plays the game while acting as the activity that hosts it: the test reads the commands that the game sent, and
/// answers with the host's codes.
class HostTest : public StoryTest {
protected:
    // The host's answers about quitting.
    static constexpr int HOST_QUITS = 50;
    static constexpr int HOST_STAYS = 51;
    static constexpr int HOST_ASKS_BEFORE_QUITTING = 99;
    /// Below a popup's buttons, where nothing takes a touch.
    static constexpr engine::Vec2 BELOW_THE_BUTTONS{0, 500};
    /// The bonus stage's cut-in, its ten seconds, its cut-out and the way home.
    static constexpr auto BONUS_STAGE_TO_HOME = 20s;

    /// As the host does, from its own thread; the game takes the code at its next frame.
    void answer(int code) {
        engine::deliverHostCallback("VrkCallC", {code});
        player.nextFrame();
    }
    long countSent(const std::string& command) {
        return std::ranges::count(device.getHost().getTextsSentTo("VrkCallJava"), command);
    }

    static bool offersReward() { return screen::find<VrkRewardWindow>() != nullptr; }
    void confirm() { tapAndSettle(CONFIRM); }

    void goHome() { tapAndSettle(Text::Home); }
    /// One portion, which stays in memory until the game file is written.
    void feedOnce() { player.tap(screen::centerOf(*screen::findPicture(BOWL))); }
};
