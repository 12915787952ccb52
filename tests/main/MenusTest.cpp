/*
 * Opens the main screen's popups by taps, posted events and direct calls, and checks that play
 * stops beneath them and resumes once they close. It also pins where the top row puts its buttons,
 * which of them carry a new mark, and how the item balloon moves. Switches and saved bits are set
 * before start(), because the screen is built from them. After an action settle() lets the change
 * finish; where a check comes before settle(), the immediate effect is what is tested.
 */
#include "config/Events.h"
#include "config/Switches.h"
#include "core/HelpPop.h"
#include "core/SettingPop.h"
#include "core/UpdateInfoPopup.h"
#include "engine/Services.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/Button.h"
#include "main/MainLayer.h"
#include "main/MainScreenTest.h"
#include "main/MenuLayer.h"
#include "main/MenuPopup.h"
#include "outing/SubLayer.h"
#include "rewards/shop/ShopPopup.h"
#include "story/ListPopup.h"
#include "story/MemoryPop.h"

using namespace engine;

namespace {

constexpr const char* OTHER_TITLES = "main_ui_menu_app.png";
constexpr const char* HELP = "main_ui_menu_help.png";
constexpr const char* SETTINGS = "main_ui_menu_set.png";
constexpr const char* SPECIAL_CONTENTS = "main_ui_menu_sc.png";
constexpr const char* SHARE = "main_ui_menu_share.png";
/// How far above the shop button the item balloon rests.
constexpr float BALLOON_RESTS_ABOVE_SHOP = 72;
/// The height of the balloon's one jump a second.
constexpr float BALLOON_JUMP = 12;

class Menus : public MainScreen {
protected:
    /// Where the button stands, from the first button's place; none when it is not there.
    static std::optional<Vec2> placeOf(const char* picture) {
        // A button that a switch has taken out of the row is not found, which gives the empty
        // optional rather than a failure.
        const Button* button = screen::findButton(picture);
        if (button == nullptr)
            return std::nullopt;
        // Offsets from the list button keep the expected tables independent of the screen's size:
        // the list itself is at {0, 0}, its neighbour at {77, 0}.
        return screen::centerOf(*button) - firstMenuButton();
    }

    // Needs an open popup that offers a close button. Play is asked about only after settle(),
    // when the closing is over.
    void closeAndExpectPlay() {
        tap(CLOSE);
        settle();
        EXPECT_TRUE(isPlaying());
    }
};

// The gap between buttons grows as the row gets shorter: 77 points with five or six in it, 109
// with four (the last at 3 * 109 = 327) and 141 with three. The special contents and share buttons
// stand 77 points lower, beneath the first two, and do not count towards the row.
TEST_F(Menus, TheTopRowLaysOutTheButtonsThatItsSwitchesLeaveIn) {
    struct Case {
        bool foodList, otherTitles, settings, specialContents, share;
        std::vector<std::pair<const char*, Vec2>> places;
    };
    const std::vector<Case> cases{
        {true,
         false,
         true,
         false,
         false,
         {{LIST, {0, 0}}, {CATALOGUE, {77, 0}}, {GALLERY, {154, 0}}, {HELP, {231, 0}}, {SETTINGS, {308, 0}}}},
        {true,
         true,
         true,
         true,
         true,
         {{LIST, {0, 0}},
          {CATALOGUE, {77, 0}},
          {GALLERY, {154, 0}},
          {OTHER_TITLES, {231, 0}},
          {HELP, {308, 0}},
          {SETTINGS, {385, 0}},
          {SPECIAL_CONTENTS, {0, -77}},
          {SHARE, {77, -77}}}},
        {false,
         false,
         true,
         false,
         false,
         {{LIST, {0, 0}}, {GALLERY, {109, 0}}, {HELP, {218, 0}}, {SETTINGS, {327, 0}}}},
        {false, false, false, false, false, {{LIST, {0, 0}}, {GALLERY, {141, 0}}, {HELP, {282, 0}}}},
    };
    for (const Case& c : cases) {
        // These five live for one pass of the loop, so each case sets every switch itself and
        // inherits nothing from the one before.
        const ScopedValue foodList(ESA_LIST_ENABLED, c.foodList);
        const ScopedValue otherTitles(APP_LIST_ENABLED, c.otherTitles);
        const ScopedValue settings(SETTING_POP_ENABLED, c.settings);
        const ScopedValue specialContents(SPECIAL_CONTENTS_POP_ENABLED, c.specialContents);
        const ScopedValue share(HEADER_SNS_BUTTON_ENABLED, c.share);
        start();
        std::size_t shown = 0;
        for (const char* picture : {LIST, CATALOGUE, GALLERY, OTHER_TITLES, HELP, SETTINGS, SPECIAL_CONTENTS, SHARE}) {
            // Compares pointers, not letters, so the table has to use the same constants as the
            // list in this loop.
            const auto expected = std::ranges::find(c.places, picture, &std::pair<const char*, Vec2>::first);
            const std::optional<Vec2> place = placeOf(picture);
            if (expected == c.places.end()) {
                // A button that the case does not list must be absent altogether, not just
                // somewhere else.
                EXPECT_FALSE(place) << picture << " with " << c.places.size() << " buttons";
                continue;
            }
            ++shown;
            // Stops the test here because the next lines read the optional.
            ASSERT_TRUE(place) << picture << " with " << c.places.size() << " buttons";
            EXPECT_NEAR(place->x, expected->second.x, 0.5F) << picture << " with " << c.places.size() << " buttons";
            EXPECT_NEAR(place->y, expected->second.y, 0.5F) << picture << " with " << c.places.size() << " buttons";
        }
        // Catches an entry of the table whose picture is not among the eight looked for above;
        // without this it would go unchecked.
        EXPECT_EQ(shown, c.places.size());
    }
}

// Both buttons are missing from the row while their switches are off, so the switches are turned
// on before the screen is built.
TEST_F(Menus, TheSwitchedOffButtonsOpenTheirPopupsOrNothing) {
    const ScopedValue specialContents(SPECIAL_CONTENTS_POP_ENABLED, true);
    const ScopedValue share(HEADER_SNS_BUTTON_ENABLED, true);
    start();
    tap(SHARE);
    settle();
    EXPECT_TRUE(isPlaying()) << "the share button posts nothing";

    tap(SPECIAL_CONTENTS);
    settle();
    EXPECT_NE(screen::find<UpdateInfoPopup>(), nullptr);
    EXPECT_FALSE(isPlaying());
    closeAndExpectPlay();
}

TEST_F(Menus, SettingsAndHelpOpenOverPausedPlay) {
    start();
    tap(SETTINGS);
    settle();
    EXPECT_NE(screen::find<SettingPop>(), nullptr);
    EXPECT_FALSE(isPlaying());
    closeAndExpectPlay();

    tap(HELP);
    settle();
    ASSERT_NE(screen::find<HelpPop>(), nullptr);
    EXPECT_FALSE(isPlaying());
    // Pages forward until the popup no longer offers the right arrow, so closing is tested from
    // its last page.
    while (offers(RIGHT))
        tapAndSettle(RIGHT);
    closeAndExpectPlay();
}

TEST_F(Menus, TheMenuPopupPausesPlayAndHandsEachChoiceOn) {
    start();
    // Returns the popup in the same frame, before settle(), so a test can look at it or use it
    // while it is still opening.
    const auto open = [] {
        mainLayer().showMenuPopup();
        return screen::find<MenuPopup>();
    };
    MenuPopup* menu = open();
    settle();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(screen::showsPicture("popup_l.png"));
    EXPECT_FALSE(isPlaying());
    // The same address means that the second request reused the open popup.
    EXPECT_EQ(open(), menu) << "shown again, not built twice";
    // The close handler is called directly and still has to work while the menu is disabled.
    menu->setMenuEnabled(false);
    menu->closeButtonTapped();
    settle();
    EXPECT_EQ(screen::find<MenuPopup>(), nullptr);
    EXPECT_TRUE(isPlaying());

    open()->listButtonTapped();
    // Checked without settle(): the popup must be gone before the list it asked for comes up.
    EXPECT_EQ(screen::find<MenuPopup>(), nullptr) << "it goes at once";
    settle();
    EXPECT_NE(screen::find<ListPopup>(), nullptr);
    closeAndExpectPlay();

    open()->memoryButtonTapped();
    settle();
    EXPECT_NE(screen::find<MemoryPop>(), nullptr);
    closeAndExpectPlay();

    // The count so far is kept because earlier steps may have played the same sound; one more than
    // that is expected.
    const int buttonSounds = countPlays("se_btn.mp3");
    open()->reviewButtonTapped();
    EXPECT_EQ(countPlays("se_btn.mp3"), buttonSounds + 1);
    EXPECT_NE(screen::find<MenuPopup>(), nullptr) << "the review has nowhere to go";
}

// The balloon's rest height is taken from the shop button, 72 points below it, so the test follows
// the button if the layout moves it.
TEST_F(Menus, TheItemBalloonBobsUntilStoppedAndTheMenuCanAskForTheShop) {
    start();
    const Button* balloon = screen::findButton("main_ui_shopitem.png");
    ASSERT_NE(balloon, nullptr);
    const float restingY = screen::findButton(ITEMS)->getPosition().y + BALLOON_RESTS_ABOVE_SHOP;
    // Samples ten times, 0.1 s apart, which spans one whole jump, and gives the greatest height
    // above rest. The samples can miss the very top, hence the tolerance of 2 points. As the
    // search starts at the resting height, the result is never negative.
    const auto highest = [&] {
        float top = restingY;
        for (int step = 0; step < 10; ++step) {
            player.wait(0.1s);
            top = std::max(top, balloon->getPosition().y);
        }
        return top - restingY;
    };
    EXPECT_NEAR(highest(), BALLOON_JUMP, 2) << "one jump of 12 points a second";

    auto* menu = screen::find<MenuLayer>();
    menu->stopActionShopBalloon();
    EXPECT_FALSE(balloon->isVisible());
    // The balloon may be stopped in mid-jump, so its height at that moment is compared with the
    // one half a second later, not with the resting height.
    const float stoppedAt = balloon->getPosition().y;
    player.wait(0.5s);
    EXPECT_EQ(balloon->getPosition().y, stoppedAt);

    menu->startActionShopBalloon();
    EXPECT_TRUE(balloon->isVisible());
    EXPECT_NEAR(highest(), BALLOON_JUMP, 2);
    // highest() has just waited one second, a full jump, so the balloon must be at its starting
    // height again and not have drifted.
    EXPECT_NEAR(balloon->getPosition().y, restingY, 0.5F) << "back where it rests after whole jumps";

    menu->showShopPopup();
    settle();
    EXPECT_NE(screen::find<ShopPopup>(), nullptr);
    EXPECT_FALSE(isPlaying());
}

// Each event is posted twice with no frame between. The list popup is shared, so one exists; the
// memory popup is built for each request, so two do.
TEST_F(Menus, ReusedPopupsShowAgainAndOthersStack) {
    start();
    events().post(CUSTOM_EVENT_POP_LIST_OPEN, false);
    events().post(CUSTOM_EVENT_POP_LIST_OPEN, false);
    settle();
    EXPECT_EQ(screen::findAll<ListPopup>().size(), 1);
    tap(CLOSE);
    settle();
    events().post(CUSTOM_EVENT_POP_MEMORY_OPEN);
    events().post(CUSTOM_EVENT_POP_MEMORY_OPEN);
    settle();
    EXPECT_EQ(screen::findAll<MemoryPop>().size(), 2);
}

// The second tap and both events arrive before the change of screen has settled, when the first
// tap has already decided where to go.
TEST_F(Menus, TheScreenIsLeftOnceAndHearsNothingAfterwards) {
    start();
    tap("main_ui_out.png");
    tap("main_ui_out.png");
    events().post(CUSTOM_EVENT_POP_HELP_OPEN);
    events().post(CUSTOM_EVENT_TRANS_BONUSSCENE);
    settle();
    EXPECT_EQ(screen::find<MainLayer>(), nullptr);
    EXPECT_EQ(screen::findAll<SubLayer>().size(), 1);
    // The bonus stage has a SubLayer too, so finding one is not proof enough; the home button
    // tells the outing apart.
    EXPECT_TRUE(offers(Text::Home)) << "the outing, not the bonus stage";
    EXPECT_EQ(screen::find<HelpPop>(), nullptr);
}

}

// The bit for stage n is 1 << (n - 1). The last stage's bit therefore sets a mark, while the next
// higher one belongs to no stage and must be ignored. The gallery button answers to three separate
// keys, and any of them is enough.
TEST_F(Menus, EachNewMarkOfTheTopRowFollowsItsOwnBits) {
    // A mark is a visible sprite with the badge picture directly under the button; a hidden badge
    // counts as no mark.
    const auto marked = [](const char* picture) {
        const Button* button = screen::findButton(picture);
        EXPECT_NE(button, nullptr) << picture;
        if (button == nullptr)
            return false;
        return std::ranges::any_of(button->getChildren(), [](const Handle<Node>& child) {
            const auto* sprite = dynamic_cast<const Sprite*>(child.get());
            return sprite != nullptr && sprite->isVisible() && sprite->getPictureName() == BADGE;
        });
    };
    struct Case {
        ValueMap bits;
        std::vector<const char*> marks;
    };
    const Value NONE{0};
    const std::vector<Case> cases{
        {{}, {}},
        {{{"ShowNewOnList1", 1 << (STAGE_ALL_A - 1)}}, {LIST}},
        {{{"ShowNewOnList1", 1 << STAGE_ALL_A}}, {}},
        {{{"ShowNewOnEsaList1", 1}}, {CATALOGUE}},
        {{{"ShowNewOnOpeningMemory", 1}}, {GALLERY}},
        {{{"ShowNewOnMemory1", 1 << (STAGE_EX_A - 1)}}, {GALLERY}},
        {{{"ShowNewOnMemory1", 1 << STAGE_EX_A}}, {}},
        {{{"ShowNewOnRealMemory", 1}}, {GALLERY}},
        {{{"ShowNewOnList1", 1}, {"ShowNewOnRealMemory", 1}}, {LIST, GALLERY}},
    };
    for (const auto& [bits, marks] : cases) {
        // All five keys are written as zero first, so a mark can come only from the bits that the
        // case sets.
        ValueMap game{{"ShowNewOnList1", NONE},
                      {"ShowNewOnEsaList1", NONE},
                      {"ShowNewOnOpeningMemory", NONE},
                      {"ShowNewOnMemory1", NONE},
                      {"ShowNewOnRealMemory", NONE}};
        for (const auto& [key, value] : bits)
            game[key] = value;
        start({.game = game});
        // Buttons that the case leaves out are checked as well: their count is 0, so they must be
        // unmarked.
        for (const char* button : {LIST, CATALOGUE, GALLERY})
            EXPECT_EQ(marked(button), std::ranges::count(marks, button) == 1) << button << " with " << bits.size();
    }
}
