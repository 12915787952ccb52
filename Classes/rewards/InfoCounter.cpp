/*
 * Draws a plate with words on both sides of two digit sprites, all placed around the node's own
 * origin. init makes the sprites, and showCount only changes their pictures and shows them, so
 * init must have run first.
 */
#include "rewards/InfoCounter.h"

#include "core/ParamLoader.h"
#include "engine/scene/Sprite.h"
#include "framework/QXUI.h"
#include "framework/QXUtil.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr int TAG_PLATE = 0;
constexpr int TAG_TENS = 1;
constexpr int TAG_ONES = 2;
constexpr int Z_PLATE = 0;
constexpr int Z_FRONT = 10;
constexpr Vec2 PREFIX_OFFSET{-70, -7};
constexpr Vec2 SUFFIX_OFFSET{65, -7};
constexpr Vec2 TENS_OFFSET{-20, 0};
constexpr Vec2 ONES_OFFSET{20, 0};
constexpr LabelStyle WORDS{.size = 24, .color = COLOR_INFO_COUNTER_TEXT};
constexpr int MOST_SECONDS = 99;

}

bool InfoCounter::init() {
    addChild(QXUI::createSprite("btn_info_count.png", {}), Z_PLATE, TAG_PLATE);
    addChild(QXUI::createLabel(text(Text::CountdownPrefix), PREFIX_OFFSET, WORDS), Z_FRONT);
    addChild(QXUI::createLabel(text(Text::CountdownSuffix), SUFFIX_OFFSET, WORDS), Z_FRONT);
    tens_ = QXUI::createSprite(QXUtil::counterDigitPicture(0), TENS_OFFSET);
    ones_ = QXUI::createSprite(QXUtil::counterDigitPicture(0), ONES_OFFSET);
    // Both digits start with the picture of 0. Hiding them keeps the plate from saying that no
    // time is left before a count has come.
    for (auto [digit, tag] : {std::pair{tens_, TAG_TENS}, std::pair{ones_, TAG_ONES}}) {
        digit->setVisible(false);
        addChild(digit, Z_FRONT, tag);
    }
    return true;
}

void InfoCounter::showCount(int seconds) {
    // A count of 120 shows 99, which holds until 98 seconds are left, and -1 shows 0.
    const int shown = std::clamp(seconds, 0, MOST_SECONDS);
    QXUtil::showCounterDigits(tens_, ones_, shown);
    tens_->setVisible(true);
    ones_->setVisible(true);
}
