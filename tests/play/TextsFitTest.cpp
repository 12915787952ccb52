/*
 * Plays through the game's screens once for each of five languages and measures the labels on
 * them. expectFits holds the measurements; expectAllFit runs it on whatever labels show at the
 * moment, and expectEachFits passes a list of texts through a single label, so that pages which a
 * test never reaches are laid out too. The tests mostly steer: a screen has to be up before it is
 * measured, and expectEachFits has to be given a text that is on the screen just then.
 */
#include "engine/ports/Host.h"
#include "engine/text/Label.h"
#include "engine/text/Utf8.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"
#include "framework/QXBasePopup.h"
#include "main/HeroineBody.h"
#include "main/SpeechBalloon.h"
#include "story/EndingLayer.h"
#include "story/StoryTest.h"

using namespace engine;

namespace {

/// Far more than the branch's confirmation takes to lead to the next story.
constexpr int MOST_SETTLES = 20;
/// Rounding in the layout of a line.
constexpr float LEEWAY = 0.5F;

// Takes two opposite corners into the scene, so the scales of the node and its parents are
// included. A mirrored node may swap the corners: from x 300 and 100 the minimum and the absolute
// difference still make a rectangle at 100, 200 wide.
Rect sceneRectOf(const Node& node) {
    const Size size = node.getContentSize();
    const Vec2 corner = node.toScene({0, 0});
    const Vec2 opposite = node.toScene({size.width, size.height});
    return {std::min(corner.x, opposite.x), std::min(corner.y, opposite.y), std::abs(opposite.x - corner.x),
            std::abs(opposite.y - corner.y)};
}

// Each edge may stick out by LEEWAY: on a screen 640 wide, lines from -0.4 to 640.3 pass and lines
// from -0.6 do not.
bool inside(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x - LEEWAY && inner.maxX() <= outer.maxX() + LEEWAY && inner.y >= outer.y - LEEWAY &&
           inner.maxY() <= outer.maxY() + LEEWAY;
}

/// The lines' own rectangle in the scene, as the label's alignment places it.
Rect sceneRectOfText(const Label& label) {
    const Size text = label.getTextSize();
    const Size box = label.getContentSize();
    const Vec2 middle = label.toScene({box.width / 2, box.height / 2});
    // Subtracting the image of the origin drops the label's position and leaves scene units per
    // label unit. If (0, 0) lands on (110, 200) and (1, 1) on (110.5, 200.5), the scale is 0.5 and
    // a text 300 wide covers 150 of the scene.
    const Vec2 scale = label.toScene({1, 1}) - label.toScene({0, 0});
    const Size size{text.width * std::abs(scale.x), text.height * std::abs(scale.y)};
    return {middle.x - size.width / 2, middle.y - size.height / 2, size.width, size.height};
}

}

/// Every text of a language, laid out by the labels that show it, fits its box, its button, its popup and the screen,
/// and its font has every character of it.
class TextsFit : public StoryTest, public testing::WithParamInterface<Language> {
protected:
    /// Each label that shows now.
    void expectAllFit(const std::string& where) {
        // Names the screen in each failure reported until this method returns, those from inside
        // expectFits included.
        SCOPED_TRACE(where);
        for (const Label* label : screen::findAll<Label>())
            expectFits(*label);
    }

    /// Puts each text in turn into the label that shows `shown`, and then `shown` again.
    void expectEachFits(const std::string& shown, const ParamLoader::Texts& texts) {
        Label* label = labelShowing(shown);
        ASSERT_NE(label, nullptr) << shown;
        for (const std::string& each : texts) {
            label->setText(each);
            expectFits(*label);
        }
        // The steps that follow in a test, such as readThrough, start from the page that was up
        // before.
        label->setText(shown);
    }

    // The checks are EXPECTs, so one label can report several misfits in one run. An empty label
    // passes at once, having no lines to place.
    static void expectFits(const Label& label) {
        const std::string& shown = label.getText();
        if (shown.empty())
            return;
        EXPECT_EQ(encodeUtf8(label.getBorrowedCharacters()), "") << "The font lacks these characters of " << shown;
        const Size text = label.getTextSize();
        const Size box = label.getDimensions();
        // A dimension of 0 sets no limit: a label of 400 by 0 is held to its width and may grow to
        // any height.
        if (box.width > 0) {
            EXPECT_LE(text.width, box.width + LEEWAY) << "Too wide for its box: " << shown;
        }
        if (box.height > 0) {
            EXPECT_LE(text.height, box.height + LEEWAY) << "Too tall for its box: " << shown;
        }
        const Rect lines = sceneRectOfText(label);
        if (const ScrollView* view = scrollViewAround(label)) {
            // Lines below the window are scrolled to; the window itself must fit, and the lines must fit across it.
            const Rect window = sceneRectOf(*view);
            EXPECT_TRUE(lines.x >= window.x - LEEWAY && lines.maxX() <= window.maxX() + LEEWAY)
                << "Wider than its scrolling window: " << shown;
            EXPECT_TRUE(inside(window, Rect::of(visibleSize()))) << "Scrolling window off the screen: " << shown;
            if (const Sprite* frame = frameAround(label)) {
                EXPECT_TRUE(inside(window, sceneRectOf(*frame))) << "Scrolling window outside its popup: " << shown;
            }
            return;
        }
        // Outside a scrolling window the whole text must be on the screen, and then inside its
        // nearest holder. A button that is the direct parent comes first, so a button's title in a
        // popup is held to the button and not to the popup.
        EXPECT_TRUE(inside(lines, Rect::of(visibleSize()))) << "Off the screen: " << shown;
        // A button's title, or a caption laid on it.
        if (const auto* button = dynamic_cast<const Button*>(label.getParent())) {
            EXPECT_TRUE(inside(lines, sceneRectOf(*button))) << "Wider than its button: " << shown;
        } else if (const Sprite* frame = frameAround(label)) {
            EXPECT_TRUE(inside(lines, sceneRectOf(*frame))) << "Outside its popup: " << shown;
        }
    }

    /// The frame of the popup that the label belongs to, if any.
    static const Sprite* frameAround(const Node& node) {
        // Climbs from the parent upwards, so the innermost popup wins, and gives that popup's
        // frame rather than the popup node itself.
        for (const Node* parent = node.getParent(); parent != nullptr; parent = parent->getParent())
            if (const auto* popup = dynamic_cast<const QXBasePopup*>(parent))
                return popup->getPopup();
        return nullptr;
    }

    static const ScrollView* scrollViewAround(const Node& node) {
        for (const Node* parent = node.getParent(); parent != nullptr; parent = parent->getParent())
            if (const auto* view = dynamic_cast<const ScrollView*>(parent))
                return view;
        return nullptr;
    }

    static Label* labelShowing(const std::string& text) {
        for (Label* label : screen::findAll<Label>())
            if (label->getText() == text)
                return label;
        return nullptr;
    }

    void startIn(Progress progress) {
        progress.language = GetParam();
        start(progress);
    }

    static ParamLoader::Texts allStories() {
        ParamLoader::Texts pages;
        for (int stage = 1; stage <= STAGE_ALL_A; ++stage)
            for (const std::string& page : ParamLoader::getStoryTextList(CharaType::A, stage))
                pages.push_back(page);
        return pages;
    }
};

TEST_P(TextsFit, FromTheTitleThroughTheOpeningTheStoriesAndTheHelp) {
    // Stored before the launch so that the game comes up in the tested language, and as a first
    // play, which leads from the title into the opening.
    writeProgress({.language = GetParam(), .firstPlay = true, .hintsDone = false});
    launchToTitle();
    expectAllFit("title");
    tapTitle();

    const ParamLoader::Texts opening = ParamLoader::getOpening();
    expectEachFits(opening.front(), opening);
    expectAllFit("opening");
    readThrough(opening);

    const ParamLoader::Texts firstStory = ParamLoader::getStoryTextList(CharaType::A, 1);
    // Only the first stage's story is on the screen, but its label takes the pages of every stage
    // from 1 to STAGE_ALL_A.
    expectEachFits(firstStory.front(), allStories());
    readToLastPage(firstStory);
    expectAllFit("story");
    tapAndSettle(Text::Next);

    const ParamLoader::Texts help = ParamLoader::getHelpText();
    expectEachFits(help.front(), help);
    for (std::size_t page = 0; page < help.size(); ++page) {
        expectAllFit("help");
        tapAndSettle(page + 1 < help.size() ? RIGHT : CLOSE);
    }
    ASSERT_TRUE(isPlaying());
    expectAllFit("main screen");
}

TEST_P(TextsFit, OnTheMainScreenItsPopupsAndTheOuting) {
    // With no special food the food button opens the refill first; once refilled, the same button
    // serves the food.
    startIn({.stage = 9, .specialFood = 0, .items = 2 * ITEM_NUM_PLAY_BONUSSTAGE});
    expectAllFit("main screen");

    player.tap(screen::centerOf(*screen::find<HeroineBody>()));
    settle();
    const auto* balloon = screen::find<SpeechBalloon>();
    ASSERT_NE(balloon, nullptr);
    // What she says is not known beforehand, so the label is looked up among the balloon's
    // children, and its own text is then used to find it.
    const Label* spoken = nullptr;
    for (const Handle<Node>& child : balloon->getChildren())
        if (const auto* label = dynamic_cast<const Label*>(child.get()))
            spoken = label;
    ASSERT_NE(spoken, nullptr);
    ParamLoader::Texts lines;
    for (int stage = 1; stage <= STAGE_ALL_A; ++stage)
        for (const ParamLoader::SpokenLine& line : ParamLoader::getSerifText(CharaType::A, stage))
            lines.push_back(line.text);
    expectEachFits(spoken->getText(), lines);

    tapAndSettle(ITEMS);
    expectAllFit("items");
    tapAndSettle(Text::GetItems);
    expectAllFit("video offer");
    tapAndSettle(PLAY_VIDEO);
    deliverHostCallback("VrkCallC", {ITEM_VIDEO_WATCHED});
    settle();
    expectAllFit("reward");
    tapAndSettle(CONFIRM);
    settle();
    expectAllFit("thanks");
    closeNotice();

    tapAndSettle(SPECIAL_FOOD);
    expectAllFit("refill");
    tapAndSettle(Text::RefillWithItems);
    expectAllFit("refilled");
    closeNotice();
    tapAndSettle(SPECIAL_FOOD);
    expectAllFit("special food");
    player.wait(EATING_SPECIAL_FOOD);

    tapAndSettle(SETTINGS);
    expectAllFit("settings");
    tapAndSettle(CLOSE);

    tapAndSettle(OUTING);
    expectAllFit("outing");
    tapAndSettle(Text::Home);
    settle();
    expectAllFit("back home");
}

TEST_P(TextsFit, InTheCollectionsWithEveryPageOpen) {
    startIn({.stage = 8, .endings = {1, 2, 3}});
    for (const char* collection : {LIST, CATALOGUE}) {
        tapAndSettle(collection);
        while (offers(LEFT))
            tapAndSettle(LEFT);
        // Ends at the first page without a way on, or after STAGE_ALL_A pages at the latest.
        for (int page = 1; page <= STAGE_ALL_A; ++page) {
            expectAllFit(std::string(collection) + " page " + std::to_string(page));
            if (!offers(RIGHT))
                break;
            tapAndSettle(RIGHT);
        }
        tapAndSettle(CLOSE);
    }
    tapAndSettle(GALLERY);
    expectAllFit("gallery");
    tapAndSettle(CLOSE);
}

TEST_P(TextsFit, AtTheBranchAndTheEndings) {
    startIn({.stage = STAGE_NORMAL_A, .experience = nearlyFull(STAGE_NORMAL_A)});
    outgrowStage();
    const ParamLoader::Texts fork = ParamLoader::getForkText(CharaType::A, ForkText::Story);
    expectEachFits(fork.front(), fork);
    readToLastPage(fork);
    expectAllFit("branch story");
    tapAndSettle(Text::Next);
    expectAllFit("question");
    tapAndSettle(ParamLoader::getForkText(CharaType::A, ForkText::Answers).front());
    expectAllFit("confirmation");
    tap(Text::ForkGoOn);
    // The confirmation may take several settles to lead on, so this waits for the next popup, at
    // most MOST_SETTLES times.
    for (int waits = 0; waits < MOST_SETTLES && screen::find<QXBasePopup>() == nullptr; ++waits)
        settle();
    expectAllFit("story after the branch");

    startIn({.stage = STAGE_NORMAL_A + 1, .experience = nearlyFull(STAGE_NORMAL_A + 1), .endings = {2}});
    outgrowStage();
    ASSERT_NE(screen::find<EndingLayer>(), nullptr);
    ParamLoader::Texts pages;
    // The round past STAGE_EX_A is the only one that passes true as the third argument; the
    // endings up to STAGE_EX_A pass false.
    for (int ending = 1; ending <= STAGE_EX_A + 1; ++ending)
        for (const std::string& page : ParamLoader::getEnding(CharaType::A, ending, ending > STAGE_EX_A))
            pages.push_back(page);
    const ParamLoader::Texts first = ParamLoader::getEnding(CharaType::A, 1, false);
    expectEachFits(first.front(), pages);
    expectAllFit("ending");
    watchEnding(1);
    expectAllFit("after the ending");
    // Ending 2 is stored and ending 1 has just been watched, so the label speaks of the third; the
    // wording for the second is put in by hand.
    expectEachFits(text(Text::RaiseThird), {text(Text::RaiseSecond), text(Text::RaiseThird)});
}

std::string nameOf(const testing::TestParamInfo<Language>& language) {
    // Indexed by the language's number, so the order must be that of the enum, and a new language
    // needs its name here before it joins the values below. GoogleTest accepts no spaces in these
    // names.
    constexpr const char* NAMES[] = {"Japanese", "English", "SimplifiedChinese", "TraditionalChinese", "Korean"};
    return NAMES[static_cast<int>(language.param)];
}

INSTANTIATE_TEST_SUITE_P(, TextsFit,
                         testing::Values(Language::Japanese, Language::English, Language::SimplifiedChinese,
                                         Language::TraditionalChinese, Language::Korean),
                         nameOf);
