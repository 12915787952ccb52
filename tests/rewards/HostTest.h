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
    static constexpr const char* CONFIRM = "确认";
    static constexpr const char* PLAY_VIDEO = "播放视频";
    static constexpr const char* OUTING = "main_ui_out.png";
    static constexpr const char* FOOD_BUTTON = "main_ui_EXP_small.png";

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
    /// The thanks for a video or a post, once its close button has flown in.
    void closeThanks() {
        player.wait(1.5s);
        tapAndSettle(CLOSE);
    }

    void goOut() { tapAndSettle(OUTING); }
    void goHome() { tapAndSettle(Text::Home); }
    /// One portion, which stays in memory until the game file is written.
    void feedOnce() { player.tap(screen::centerOf(*screen::findPicture(FOOD_BUTTON))); }
};
