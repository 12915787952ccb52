/*
 * Drives the debug menu through its buttons, as a player would, and checks what each choice does
 * to the game. The fixture turns the menu's switch on, and its helpers open the menu and pick an
 * entry by its title. Results are read from the running game, from the save files or from the
 * screen.
 */
#include "config/Switches.h"
#include "core/GameDM.h"
#include "engine/widgets/Button.h"
#include "main/MainLayer.h"
#include "story/OpeningLayer.h"
#include "support/GameTest.h"

using namespace engine;

namespace {

constexpr const char* DEBUG_BUTTON = "デバッグ";
constexpr const char* ADD_FOOD = "エサを100個追加";
constexpr const char* ADD_ITEMS = "ボーナスアイテムを5個追加";

class DebugScreen : public GameTest {
protected:
    void open() {
        tap(DEBUG_BUTTON);
        settle();
    }
    // Opens the menu anew for each choice, so the debug button must be on screen when it is
    // called.
    void choose(const std::string& title) {
        open();
        tap(title);
        settle();
    }

private:
    ScopedValue<bool> offered_{DEBUG_BTN_MAIN, true};
};

TEST_F(DebugScreen, OnlyTheFirstButtonActs) {
    start();
    open();
    screenshot("debug");
    tap("閉じる");
    // No settle() comes between the two taps, so this one arrives while the menu is still closing;
    // food staying at 0 shows that it was ignored.
    tap(ADD_FOOD);
    settle();
    EXPECT_NE(screen::find<MainLayer>(), nullptr);
    EXPECT_EQ(gdm()->getFoodNormal(), 0);
}

TEST_F(DebugScreen, FillsTheStocksUpToTheirLimits) {
    start({.food = 9850, .specialFood = 0, .items = 991, .game = {{"FoodSpecial2", 1}}});
    // The first round adds in full: 9850 + 100 = 9950 and 991 + 5 = 996. The second would give
    // 10050 and 1001, so it stops at 9999 and 999.
    for (const auto& [food, items] : {std::pair{9950, 996}, {9999, 999}}) {
        choose(ADD_FOOD);
        choose(ADD_ITEMS);
        EXPECT_EQ(savedGame("FoodNormal"), food);
        EXPECT_EQ(savedGame("ItemBonusStage"), items);
    }
    choose("エサ大を全回復");
    EXPECT_EQ(savedGame("FoodSpecial1"), 3);
    EXPECT_EQ(savedGame("FoodSpecial2"), 3);
}

TEST_F(DebugScreen, JumpsToTheBranchAndEndsTheWaitsForVideos) {
    start({.game = {{"MovieAdEnable01", 0}, {"MovieAdTime02", 77}, {"MovieAdEnable03", 0}}});
    choose("分岐ステージに移動する\b");
    EXPECT_EQ(savedMain("CharaStageNow1"), 8);
    EXPECT_TRUE(screen::showsPicture("bg_main08.png"));
    choose("SHOPとおでかけの動画待ち時間をリセット");
    EXPECT_EQ(savedGame("MovieAdEnable01"), 1);
    EXPECT_EQ(savedGame("MovieAdTime02"), 0);
    EXPECT_EQ(savedGame("MovieAdEnable03"), 1);
}

TEST_F(DebugScreen, RichFoodAndTheHiddenButtonLastUntilTheNextStart) {
    start();
    choose("エサ1個の経験値を100にする");
    EXPECT_TRUE(gdm()->isDebugExExtra());
    choose("エサ1個の経験値を\b元に戻す");
    EXPECT_FALSE(gdm()->isDebugExExtra());

    // Switched on again so that the restart has something to clear.
    choose("エサ1個の経験値を100にする");
    choose("デバッグボタンを一時的に消す\b");
    EXPECT_EQ(screen::findButton(DEBUG_BUTTON), nullptr);
    restart();
    EXPECT_NE(screen::findButton(DEBUG_BUTTON), nullptr);
    EXPECT_FALSE(gdm()->isDebugExExtra());
}

TEST_F(DebugScreen, TheResetForgetsEverythingAndPlaysTheOpening) {
    start({.stage = 5, .food = 40, .endings = {1}});
    choose("データ初期化（リセット）");
    EXPECT_NE(screen::find<OpeningLayer>(), nullptr);
    EXPECT_EQ(savedMain("CharaStageNow1"), 1);
    EXPECT_EQ(savedMain("CharaComplete"), 0);
    EXPECT_EQ(savedGame("FoodNormal"), 0);
    screenshot("debug_reset");
}

}
