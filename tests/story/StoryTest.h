#pragma once

#include "rewards/Vrkmanager.h"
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
    static constexpr const char* OUTING = "main_ui_out.png";
    static constexpr const char* HELP = "main_ui_menu_help.png";
    static constexpr const char* SETTINGS = "main_ui_menu_set.png";
    /// The ordinary food, one portion a tap.
    static constexpr const char* BOWL = "main_ui_EXP_small.png";
    // The reward video's own buttons, which always speak Chinese.
    static constexpr const char* PLAY_VIDEO = "播放视频";
    static constexpr const char* CONFIRM = "确认";
    // The host's codes once a video has been watched.
    static constexpr int INFO_CHARA_VIDEO_WATCHED = static_cast<int>(Vrkmanager::Reward::InfoCharaItems);
    static constexpr int ITEM_VIDEO_WATCHED = static_cast<int>(Vrkmanager::Reward::PopupItems);
    static constexpr int VIDEO_WITHOUT_REWARD = static_cast<int>(Vrkmanager::Reward::Nothing);
    static constexpr int REFILL_VIDEO_WATCHED = static_cast<int>(Vrkmanager::Reward::SpecialFood);
    /// A portion of special food, eaten.
    static constexpr auto EATING_SPECIAL_FOOD = 3s;
    /// A notice's close button flies in before it can be touched.
    static constexpr auto NOTICE_CLOSE_DELAY = 1.5s;
    using Lines = std::vector<std::string>;

    /// For `editResource` on heroine A's stage table.
    static void setStageEntry(Lines& lines, StageMain key, int stage, const std::string& value);
    /// As the baked table of heroine A says, also while the game is not running.
    static int tableNumber(StageMain key, int stage);
    static int maxExp(int stage) { return tableNumber(StageMain::MaxExp, stage); }
    /// One food of any kind fills the gauge.
    static int nearlyFull(int stage) { return maxExp(stage) - 1; }

    /// Before the game starts: `edit` rewrites the lines of that resource, such as a table.
    void editResource(const std::string& name, std::function<void(Lines&)> edit);
    /// Before the game starts: makes its English table of that name hold these rows.
    void replaceTable(const std::string& table, const std::string& rows);

    void tapAndSettle(const auto& button) {
        tap(button);
        settle();
    }
    void goOut() { tapAndSettle(OUTING); }
    /// Closes a notice, such as the thanks for a video or a post, once its close button has come in.
    void closeNotice() {
        player.wait(NOTICE_CLOSE_DELAY);
        tapAndSettle(CLOSE);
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
    /// With a gauge that is nearly full: feeds a special food, and waits for the popup or the ending that follows.
    void outgrowStage();
    /// Reads the ending, waits for its picture and touches that.
    void watchEnding(int ending);
};
