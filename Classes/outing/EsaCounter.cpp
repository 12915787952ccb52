/*
 * Shows the food stock held by the game data and raises it by one with each accepted pickup. No
 * copy of the number is kept here: it is read anew each time, and the label is rewritten only in
 * addCounter, so a change made elsewhere does not show until then.
 */
#include "outing/EsaCounter.h"

#include "config/Constants.h"
#include "config/Layout.h"
#include "core/GameDM.h"
#include "engine/Services.h"
#include "framework/QXUI.h"

using namespace engine;

namespace {
constexpr int TAG_PICTURE = 10;
constexpr int TAG_LABEL = 11;
constexpr int Z_CONTENT = 1;
constexpr Vec2 HOME_FROM_CENTER{-20, -449};
constexpr Vec2 LABEL_POSITION{W_OUT_ESA_COUNT_TEXT, 45};
constexpr LabelStyle LABEL_STYLE{.size = 50, .color = COLOR_ESA_COUNTER_TEXT, .anchor = anchor::RIGHT};
constexpr float JUMP_SECONDS = 0.1F;
constexpr float JUMP_HEIGHT = 5;

}

bool EsaCounter::init() {
    initCounter();
    return true;
}

void EsaCounter::initCounter() {
    picture_ = QXUI::createSprite("main_ui_get.png", fromCenter(HOME_FROM_CENTER), anchor::BOTTOM_RIGHT);
    addChild(picture_, Z_CONTENT, TAG_PICTURE);
    label_ = QXUI::createLabel(std::to_string(getDBCount()), LABEL_POSITION, LABEL_STYLE);
    picture_->addChild(label_, Z_CONTENT, TAG_LABEL);
}

void EsaCounter::addCounter() {
    // At the limit nothing is stored and the picture does not hop. One below it, a last portion
    // still counts.
    if (getDBCount() >= MAX_FOOD_NORMAL)
        return;
    addDBCount(1);
    label_->setText(std::to_string(getDBCount()));
    startAddAction();
}

void EsaCounter::startAddAction() {
    const Vec2 home = fromCenter(HOME_FROM_CENTER);
    // A quick second pickup can catch the picture in mid-hop, so it is put back first. The hop has
    // its home as target and lands where it began.
    picture_->stopAllActions();
    picture_->setPosition(home);
    picture_->runAction(act::jumpTo(JUMP_SECONDS, home, JUMP_HEIGHT, 1));
}

int EsaCounter::getDBCount() {
    return gdm()->getFoodNormal();
}

void EsaCounter::addDBCount(int count) {
    gdm()->addFoodNormal(count);
}
