/*
 * Fills a screen with one button per entry of a table that pairs a title with an action. Most
 * actions are small functions on GameDM, wrapped so that the change is made first and the main
 * scene is asked for next; the reset goes to the opening scene instead. A tap passes through the
 * guard in addButton before it reaches its action. Apart from the reset, which writes both save
 * files, the actions here alter only the values in memory.
 */
#include "core/DebugLayer.h"

#include "config/Constants.h"
#include "core/GameDM.h"
#include "core/TransScenes.h"
#include "engine/Services.h"
#include "engine/base/Log.h"
#include "framework/QXUI.h"

#include <algorithm>

using namespace engine;

namespace {
constexpr int TAG_BACKGROUND = 1901;
constexpr int Z_BACKGROUND = 1;
constexpr int Z_BUTTONS = 10;
constexpr Vec2 FIRST_BUTTON_FROM_CENTER{0, 432};
constexpr Vec2 BUTTON_STEP{0, -70};
constexpr Vec2 CLOSE_POSITION{320, 300};
constexpr int FOOD_GIFT = 100;
constexpr int ITEM_GIFT = 5;
constexpr int MAX_ITEMS = 999;

using Change = void (*)(GameDM& data);

struct Command {
    std::string title;
    std::function<void()> action;
};

void resetAll() {
    gdm()->dataAllReset();
    gts()->toOpeningSceneFromDebug();
}

// Change is a plain function pointer, so a lambda in the table must not capture anything. The save
// data is fetched at the tap, not when the table is built.
std::function<void()> changeAndReturn(Change change) {
    return [change] {
        change(*gdm());
        gts()->toMainSceneFromOther(CharaType::A);
    };
}

void goToBranch(GameDM& data) {
    for (const CharaType chara : {CharaType::A, CharaType::B})
        data.setCharaStageNow(chara, GameDM::getMaxNormalStage(chara));
}

void addFood(GameDM& data) {
    data.setFoodNormal(std::min(data.getFoodNormal(), MAX_FOOD_NORMAL - FOOD_GIFT) + FOOD_GIFT);
}

void refillSpecialFood(GameDM& data) {
    for (const CharaType chara : {CharaType::A, CharaType::B})
        data.setFoodSpecial(chara, MAX_FOOD_SPECIAL);
}

// Capping before adding keeps the sum within MAX_ITEMS: 997 is first lowered to 994 and ends at
// 999, while 10 simply becomes 15.
void addItems(GameDM& data) {
    data.setItemBonusStage(std::min(data.getItemBonusStage(), MAX_ITEMS - ITEM_GIFT) + ITEM_GIFT);
}

void resetVideoWaits(GameDM& data) {
    data.setMovieAd01Enable(true);
    data.setMovieAd03Enable(true);
    data.setMovieAd02Time(0);
}

std::vector<Command> commands() {
    return {
        {"データ初期化（リセット）", resetAll},
        {format("エサ1個の経験値を%dにする", MAX_EXP_DEBUG_UNIT),
         changeAndReturn([](GameDM& data) { data.setDebugExExtra(true); })},
        {"エサ1個の経験値を\b元に戻す", changeAndReturn([](GameDM& data) { data.setDebugExExtra(false); })},
        {"分岐ステージに移動する\b", changeAndReturn(goToBranch)},
        {"エサを100個追加", changeAndReturn(addFood)},
        {"エサ大を全回復", changeAndReturn(refillSpecialFood)},
        {"ボーナスアイテムを5個追加", changeAndReturn(addItems)},
        {"SHOPとおでかけの動画待ち時間をリセット", changeAndReturn(resetVideoWaits)},
        {"デバッグボタンを一時的に消す\b", changeAndReturn([](GameDM& data) { data.setDebugButtonHide(true); })},
    };
}
}

bool DebugLayer::init() {
    setBackLayerColor(withOpacity(WHITE), false, TAG_BACKGROUND, Z_BACKGROUND);
    Vec2 position = fromCenter(FIRST_BUTTON_FROM_CENTER);
    // Nine rows run from 432 down to -128 relative to the centre, so a further command lands 70
    // lower.
    for (const Command& command : commands()) {
        addButton(QXUI::createButtonDebugLong(position, command.title), command.action);
        position += BUTTON_STEP;
    }
    addButton(QXUI::createButtonCloseDebug(CLOSE_POSITION), [] { gts()->toMainSceneFromOther(CharaType::A); });
    return true;
}

void DebugLayer::addButton(Button* button, std::function<void()> action) {
    // The flag is raised before the action runs, so a second release during the scene change finds
    // it set.
    button->setOnRelease([this, action = std::move(action)] {
        if (!std::exchange(leaving_, true))
            action();
    });
    addChild(button, Z_BUTTONS);
}
