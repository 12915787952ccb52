#pragma once

// The save files of the previous version of the game, which a start copies over the current save once, and then
// marks, and what a player of that version had in them.

/// In the folder of the current save files.
constexpr const char* OLD_MAIN_FILE = "xxx_data_main";
constexpr const char* OLD_GAME_FILE = "xxx_data_game";
/// The version that the previous one wrote into its main file.
constexpr int OLD_VERSION = 3;
/// The version of an old main file once it has been copied.
constexpr int CONVERTED = 99;
constexpr int OLD_STAGE = 9;
constexpr int OLD_ITEMS = 12;
constexpr int OLD_EVOLUTIONS = 7;
