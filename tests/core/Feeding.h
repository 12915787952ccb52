#pragma once

#include "core/GameDM.h"
#include "engine/scene/Sprite.h"
#include "support/DeviceTest.h"
#include "support/Screen.h"

#include <gtest/gtest.h>

/// The bowl on the main screen: held down, it gives her food.
constexpr const char* FOOD_BUTTON = "main_ui_EXP_small.png";
constexpr auto FEEDING = 0.5s;

/// Holds the bowl for a moment, on the main screen, and expects some food to be spent.
inline void feedSome(engine::Player& player) {
    const int food = gdm()->getFoodNormal();
    player.hold(screen::centerOf(*screen::findPicture(FOOD_BUTTON)), FEEDING);
    EXPECT_LT(gdm()->getFoodNormal(), food);
}
