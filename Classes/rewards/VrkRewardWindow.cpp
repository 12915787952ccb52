/*
 * Thanks the player for a video and passes the confirmation to the manager. The window is built
 * hidden, and is opened and closed rather than created for each reward.
 */
#include "rewards/VrkRewardWindow.h"

#include "rewards/Vrkmanager.h"

using namespace engine;

namespace {
constexpr Vec2 CONFIRM_PLACE{0, -40};
constexpr Vec2 THANKS_PLACE{0, 80};
constexpr float CONFIRM_FONT_SIZE = 34;
constexpr float THANKS_FONT_SIZE = 38;
}

bool VrkRewardWindow::init() {
    initVrkRewardWindow();
    return true;
}

void VrkRewardWindow::initVrkRewardWindow() {
    initLayer();
    initBack(VIDEO_PANEL);
    initbtn();
    initLable();
    setVisible(false);
}

void VrkRewardWindow::OpenWindow() {
    initTouch();
    setVisible(true);
}

void VrkRewardWindow::CloseWindow() {
    // A hidden window that kept its listener would still block the screen.
    removeTouch();
    setVisible(false);
}

void VrkRewardWindow::initbtn() {
    addVideoButton({"确认", CONFIRM_FONT_SIZE, WHITE}, CONFIRM_PLACE, [this] {
        // On a screen that is not a main one this grants nothing; the window closes and the reward
        // stays pending.
        Vrkmanager::getInstance()->ShowReward();
        CloseWindow();
    });
}

void VrkRewardWindow::initLable() {
    addText({"感谢观看！\n请点击确认领取奖励！", THANKS_FONT_SIZE}, THANKS_PLACE);
}
