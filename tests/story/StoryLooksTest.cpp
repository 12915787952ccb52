/*
 * Leads each language through the story, the collections and the offers, and checks that every
 * label on show has room for its text and the characters for it. A part opens with `begin`, which
 * puts the language into the progress before the game starts. `look` then checks one screen and
 * `lookThrough` a run of pages. What the texts say is not compared here.
 */
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "story/EvolutionPop.h"
#include "story/StoryTest.h"

using namespace engine;

/// Walks through the screens in one language, and saves a screenshot of each if that is asked for.
class StoryLooks : public StoryTest, public testing::WithParamInterface<Language> {
protected:
    void begin(Progress progress) {
        progress.language = GetParam();
        start(progress);
    }

    void look(const std::string& name) {
        expectTextsFit();
        // The name ends in the language's number, so the languages do not overwrite each other's
        // screenshots.
        screenshot("story_" + name + "_" + std::to_string(static_cast<int>(GetParam())));
    }

    /// Checks every page, and goes on from the last with `wayOut`.
    void lookThrough(const std::string& name, const ParamLoader::Texts& pages, Text wayOut = Text::Next) {
        // The loop checks and turns all pages but the last, which is left to `look`. Four pages
        // therefore mean three taps and a single screenshot, that of the fourth.
        for (std::size_t page = 1; page < pages.size(); ++page) {
            expectTextsFit();
            tap(Text::Next);
        }
        look(name);
        tapAndSettle(wayOut);
    }

    /// Each in its box, or else on the picture that carries it, and in the language's own font.
    static void expectTextsFit() {
        for (const Label* label : screen::findAll<Label>()) {
            const Size box = label->getDimensions();
            // A height of 0 means that the label has no box of its own, and the parent's size
            // counts instead. If that has no height either, there is nothing to measure against
            // and only the characters are checked.
            const Size room = box.height > 0 ? box : label->getParent()->getContentSize();
            if (room.height > 0) {
                // Both rectangles are made from sizes alone, so this compares extents and not
                // where the text lies.
                EXPECT_TRUE(Rect::of(room).contains(Rect::of(label->getTextSize()))) << label->getText();
            }
            EXPECT_TRUE(label->getBorrowedCharacters().empty()) << label->getText();
        }
    }
};
INSTANTIATE_TEST_SUITE_P(EachLanguage, StoryLooks,
                         testing::Values(Language::Japanese, Language::English, Language::SimplifiedChinese,
                                         Language::TraditionalChinese, Language::Korean));

TEST_P(StoryLooks, TheTextsOfTheStoryFit) {
    begin({.firstPlay = true});
    look("opening_first");
    lookThrough("opening_last", ParamLoader::getOpening());
    look("first_story");

    begin({.stage = 4, .experience = nearlyFull(4)});
    outgrowStage();
    // An episode's last page has no Next button, so the list is the way out.
    lookThrough("episode", ParamLoader::getStoryTextList(CharaType::A, 5), Text::ToList);

    begin({.stage = STAGE_NORMAL_A, .experience = nearlyFull(STAGE_NORMAL_A), .endings = {2}});
    outgrowStage();
    lookThrough("fork", ParamLoader::getForkText(CharaType::A, ForkText::Story));
    look("question");
    // The answers share this picture, so any of them may be the one found. Each would bring the
    // confirmation.
    tapAndSettle("btn_end.png");
    look("confirmation");

    begin({.stage = STAGE_ALL_A, .experience = nearlyFull(STAGE_ALL_A)});
    outgrowStage();
    lookThrough("ending", ParamLoader::getEnding(CharaType::A, 3, false));
    // The steps of `watchEnding` spelled out, so that the picture can be looked at before it is
    // touched.
    player.wait(5s);
    look("ending_picture");
    player.tap(fromCenter());
    settle();
    look("lead_clear");
}

TEST_P(StoryLooks, TheTextsOfTheCollectionsFit) {
    // Stage n and ending n are bit n - 1 of their marks: 1 << 9 is the page of stage 10, and 0b100
    // is ending 3.
    begin({.stage = 10, .endings = {1, 3}, .game = {{"ShowNewOnList1", 1 << 9}, {"ShowNewOnMemory1", 0b100}}});
    tapAndSettle(LIST);
    tapAndSettle("main_ui_talk.png");
    look("list");
    tapAndSettle(SPECIAL_FOOD);
    look("enlarged_food");
    player.tap(fromCenter());
    tapAndSettle(CLOSE);
    tapAndSettle(GALLERY);
    look("gallery");

    begin({.stage = 2});
    // At stage 2 the page to the right is still locked, so each collection shows both kinds of
    // page.
    for (const auto& [button, name] : {std::pair{LIST, "list"}, {CATALOGUE, "catalogue"}}) {
        tapAndSettle(button);
        look(name + std::string("_open"));
        tapAndSettle(RIGHT);
        look(name + std::string("_locked"));
        tapAndSettle(CLOSE);
    }
}

TEST_P(StoryLooks, TheTextsOfTheOffersAndNoticesFit) {
    begin({.stage = 6, .specialFood = 0});
    tapAndSettle(ITEMS);
    look("items");
    tapAndSettle(CLOSE);
    tapAndSettle(SPECIAL_FOOD);
    look("refill");
    tap(Text::RefillWithItems);
    // The close button needs 1.5 seconds to come in. Looking sooner would leave it out of the
    // check, and the tap below would come too early.
    player.wait(2.5s);
    look("refilled");
    tapAndSettle(CLOSE);

    auto* evolution = EvolutionPop::create();
    evolution->initPopup(CharaType::A, 6);
    show(evolution);
    player.wait(4s);
    look("evolution");
}
