#pragma once

#include "BenchPlatform.h"
#include "engine/Engine.h"

#include <memory>
#include <string>
#include <vector>

/// What the save files hold before a run: a player who knows the game, at the first stage of the first heroine.
struct SavedGame {
    int stage = 1;
    /// The cleared endings, from 1.
    std::vector<int> endings{};
};

/// One run of an application on the bench's device, which it drives as a player does: frames on a virtual clock, and
/// taps on buttons.
class GameRun {
public:
    static constexpr double FRAME = 1.0 / 60;

    GameRun(engine::BenchPlatform& platform, std::unique_ptr<engine::Application> application);
    /// Writes the save files, launches the game, and taps the title.
    static std::unique_ptr<GameRun> toMainScreen(engine::BenchPlatform& platform, const SavedGame& saved = {});
    static void writeSavedGame(engine::BenchPlatform& platform, const SavedGame& saved);
    GameRun(const GameRun&) = delete;
    GameRun& operator=(const GameRun&) = delete;
    ~GameRun();

    /// False when the application could not start.
    bool launch();
    /// Lets one frame's time pass, and draws the frame to its end.
    void frame();
    /// Lets the time pass without drawing.
    void update(double seconds = FRAME);
    /// Drawn frames until `seconds` have passed, each finished as a window's swap would: unfinished frames pile up in
    /// the off-screen driver, and their memory with them.
    void wait(double seconds);
    /// Lets a change of scene or a popup's entrance end.
    void settle();
    /// As `settle`, in long frames of which only the last is drawn.
    void settleQuickly();

    /// The frontmost showing button with this picture or caption. Exits after a line of error when there is none.
    void tap(const std::string& pictureOrCaption);
    bool offers(const std::string& pictureOrCaption) const;

private:
    engine::BenchPlatform& platform_;
    engine::Engine engine_;
};
