#pragma once

#include "support/GameTest.h"

#include <functional>

/// The steps that a player takes through the story and collection screens.
class StoryTest : public GameTest {
protected:
    static constexpr const char* CLOSE = "pb_close.png";
    static constexpr const char* LEFT = "pb_btn_left.png";
    static constexpr const char* RIGHT = "pb_btn_right.png";
    static constexpr const char* LIST = "main_ui_menu_data1.png";
    static constexpr const char* CATALOGUE = "main_ui_menu_data2.png";
    static constexpr const char* GALLERY = "main_ui_menu_data3.png";
    static constexpr const char* ITEMS = "main_ui_shop.png";
    static constexpr const char* SPECIAL_FOOD = "main_ui_EXP_upA.png";
    static constexpr const char* BADGE = "main_ui_new.png";
    /// More than any stage needs.
    static constexpr int FULL_GAUGE = 1'000'000;

    using Lines = std::vector<std::string>;

    /// Before the game starts: `edit` rewrites the lines of that resource, such as a table.
    void editResource(const std::string& name, std::function<void(Lines&)> edit);
    /// Before the game starts: makes its English table of that name hold these rows.
    void replaceTable(const std::string& table, const std::string& rows);

    void tapAndSettle(const auto& button) {
        tap(button);
        settle();
    }
    static bool offers(const std::string& titleOrPicture) { return screen::findButton(titleOrPicture) != nullptr; }
    static bool offers(Text title) { return offers(text(title)); }
    /// The centres of the pictures of that name which the frontmost popup shows, in its frame's coordinates.
    static std::vector<engine::Vec2> inPopup(const std::string& picture);
    /// On the main screen, with no popup and the menus at work.
    static bool isPlaying();

    /// Expects each page in turn, and stays on the last.
    void readToLastPage(const ParamLoader::Texts& pages);
    /// Goes on from the last page too.
    void readThrough(const ParamLoader::Texts& pages);
    /// With a full gauge: feeds once more, and waits for the popup or the ending that follows.
    void outgrowStage();
    /// Reads the ending, waits for its picture and touches that.
    void watchEnding(int ending);
};
