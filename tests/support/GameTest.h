#pragma once

#include "config/Constants.h"
#include "config/Types.h"
#include "core/ParamLoader.h"
#include "engine/Application.h"
#include "engine/base/Value.h"
#include "support/DeviceTest.h"
#include "support/Screen.h"

/// What the save files hold when a test begins. By default they are those of a player who knows the game, at heroine
/// A's first stage, whose special food and pickups have just begun to regrow.
struct Progress {
    int stage = 1;
    int food = 0;
    int specialFood = MAX_FOOD_SPECIAL;
    int experience = 0;
    int items = INIT_ITEM_BONUSSTAGE;
    int pickups = MAX_PICKUPS;
    /// The cleared endings, from 1.
    std::vector<int> endings{};
    Language language = Language::English;
    /// No story has been read and no outing made.
    bool firstPlay = false;
    bool hintsDone = true;
    // Further entries of the two files and of the key-value store, which win over the above.
    engine::ValueMap main{};
    engine::ValueMap game{};
    engine::ValueMap keyValues{};
};

/// The whole game on a headless device.
class GameTest : public DeviceTest {
protected:
    static constexpr const char* MAIN_FILE = "WQ_data_main";
    static constexpr const char* GAME_FILE = "WQ_data_game";
    /// From the bonus stage's first frame to the start of its ten seconds.
    static constexpr auto BONUS_CUT_IN = 3.05s;

    /// Writes the save files, launches, taps the title and waits for the screen that follows.
    void start(const Progress& progress = {});
    void startAtTitle(const Progress& progress = {});
    /// Kills the game, which saves nothing, and starts it again from its files as far as `start` goes.
    void restart();

    // The steps of these, for tests that need something in between.
    void writeProgress(const Progress& progress);
    /// Ends any run, and launches with the files as they are.
    void launch(const engine::LaunchOptions& options = {});
    void launchToTitle(const engine::LaunchOptions& options = {});
    void tapTitle();

    // Numbers as the files hold them now. The test fails when there is no such entry.
    int savedMain(const std::string& key) const { return saved(MAIN_FILE, key); }
    int savedGame(const std::string& key) const { return saved(GAME_FILE, key); }
    int saved(const std::string& file, const std::string& key) const;
    /// After a trip to the background and back, which writes the game file.
    int savedGameAfterLeaving(const std::string& key) {
        player.leaveApp();
        player.returnToApp();
        return savedGame(key);
    }
    /// Empty when there is no readable file.
    engine::ValueMap readEntries(const std::string& file) const;
    /// Numbers are written as text, as in the save files.
    void writeEntries(const std::string& file, engine::ValueMap entries) const;

    // Touch the frontmost button that shows this title or picture. The test fails when there is none.
    void tap(const std::string& titleOrPicture);
    void tap(Text title) { tap(text(title)); }
    /// Waits out a change of scene, a page turn, or a popup's coming or going.
    void settle();

    /// Puts a node in front of the running scene and settles. A popup makes its entrance first.
    template <class T>
    T* show(T* node) {
        showNode(node);
        return node;
    }

    int countPlays(const std::string& file) { return device.getAudioDevice().countPlays(file); }
    /// The file of the music that is playing or paused; empty when there is none.
    std::string music();

private:
    void showNode(engine::Node* node);
};
