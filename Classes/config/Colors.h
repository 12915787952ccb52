/*
 * Sets the colours of texts, of the shade behind popups and of disabled buttons as compile-time
 * constants. Outlined texts take a pair, a fill and an `_OUTLINE`, built with `withOpacity()` as
 * `Color4B`; plain texts need only a `Color3B`. The constants hold no shared state, so a new value
 * reaches the game by recompiling the files that include them.
 */
#pragma once

// The colours of the game's texts.

#include "engine/base/Color.h"

// Stands first because the constants below are computed from it. A change here recolours the
// title's fill and the outlines of the three icon captions together.
constexpr engine::Color3B COLOR_DEEP_GREEN{34, 66, 53};

// Outlined texts.
constexpr engine::Color4B COLOR_TITLE_START = engine::withOpacity(COLOR_DEEP_GREEN);
constexpr engine::Color4B COLOR_TITLE_START_OUTLINE = engine::withOpacity(engine::WHITE);
// The icon captions reverse the title's pair: white inside, green around. Change a fill and its
// outline together, or the letters may lose their edge.
constexpr engine::Color4B COLOR_ICON_ITEM = engine::withOpacity(engine::WHITE);
constexpr engine::Color4B COLOR_ICON_ITEM_OUTLINE = engine::withOpacity(COLOR_DEEP_GREEN);
constexpr engine::Color4B COLOR_ICON_OUT = engine::withOpacity(engine::WHITE);
constexpr engine::Color4B COLOR_ICON_OUT_OUTLINE = engine::withOpacity(COLOR_DEEP_GREEN);
constexpr engine::Color4B COLOR_ICON_BACK = engine::withOpacity(engine::WHITE);
constexpr engine::Color4B COLOR_ICON_BACK_OUTLINE = engine::withOpacity(COLOR_DEEP_GREEN);

// Texts on dark pictures.
constexpr engine::Color3B COLOR_OPENING_TEXT = engine::WHITE;
constexpr engine::Color3B COLOR_ENDING_TEXT = engine::WHITE;
constexpr engine::Color3B COLOR_ESA_COUNTER_TEXT = engine::WHITE;

// The titles of buttons.
constexpr engine::Color3B COLOR_GENERAL_BTN_L_TEXT = engine::BLACK;
constexpr engine::Color3B COLOR_GENERAL_BTN_S_TEXT = engine::BLACK;
constexpr engine::Color3B COLOR_GENERAL_BTN_BUY_TEXT = engine::BLACK;
constexpr engine::Color3B COLOR_GENERAL_BTN_MOVIE_TEXT = engine::BLACK;
constexpr engine::Color3B COLOR_MENU01_BTN_TEXT = engine::BLACK;
constexpr engine::Color3B COLOR_MENU02_BTN_TEXT = engine::BLACK;
constexpr engine::Color3B COLOR_FORK_BTN_TEXT = engine::BLACK;

// Texts on panels, counters and balloons.
constexpr engine::Color3B COLOR_HELP_TEXT = engine::BLACK;
constexpr engine::Color3B COLOR_EXP_COUNTER_TEXT = engine::BLACK;
constexpr engine::Color3B COLOR_MAIN_ESA_COUNTER_TEXT = engine::BLACK;
constexpr engine::Color3B COLOR_ESA_L_TIMER_TEXT = engine::BLACK;
constexpr engine::Color3B COLOR_POP_TITLE_TEXT = engine::BLACK;
constexpr engine::Color3B COLOR_POPUP_TEXT = engine::BLACK;
constexpr engine::Color3B COLOR_SHOP_BALLOON_TEXT = engine::BLACK;
constexpr engine::Color3B COLOR_SHOP_POP_BALLOON_TEXT = engine::BLACK;
constexpr engine::Color3B COLOR_FUKIDASHI_TEXT = engine::BLACK;
constexpr engine::Color3B COLOR_SERIF_TEXT = engine::BLACK;
constexpr engine::Color3B COLOR_MOVIE_AD_TEXT = engine::BLACK;
constexpr engine::Color3B COLOR_INFO_COUNTER_TEXT = engine::BLACK;
// Equal channels give a neutral grey, 100 of 255. The disabled button's tint has the same numbers
// but is separate, so changing one leaves the other.
constexpr engine::Color3B COLOR_MOVIE_WARNING_TEXT{100, 100, 100};

/// What darkens the screen behind a popup.
constexpr engine::Color4B COLOR_POPUP_SHADE{0, 0, 0, 150};
/// The tint of a disabled button that has no picture for that state.
constexpr engine::Color3B COLOR_BUTTON_DISABLED{100, 100, 100};
