/*
 * Checks which languages the popup on the title screen offers, and what a choice changes: the
 * saved number, the font, the texts and the title picture. `openPopup` brings the popup up and
 * `choices` reads its buttons. Tests then tap a language or the close button and look at both the
 * screen and the save file, since a choice has to last into the next start.
 */
#include "config/Switches.h"
#include "core/GameDM.h"
#include "core/LangPopup.h"
#include "core/TitleLayer.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "framework/QXFileLineReader.h"
#include "story/StoryTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class LanguagePopup : public StoryTest {
protected:
    // Calls the title layer directly instead of tapping a button, so the title must already be on
    // the screen.
    void openPopup(const Progress& progress = {}) {
        startAtTitle(progress);
        screen::find<TitleLayer>()->showLangPop();
        settle();
        ASSERT_NE(screen::find<LangPopup>(), nullptr);
    }

    /// The heights of the language buttons in the frame, from the top.
    static std::vector<std::pair<std::string, float>> choices() {
        std::vector<std::pair<std::string, float>> found;
        const Node* frame = screen::find<LangPopup>()->getPopup();
        // Only direct children of the frame that carry a title count, which leaves out buttons
        // without text.
        for (const Button* button : screen::findAll<Button>())
            if (button->getParent() == frame && button->getTitle() != nullptr)
                found.emplace_back(button->getTitle()->getText(), button->getPosition().y);
        // Heights grow upwards, so the largest comes first.
        std::ranges::sort(found, [](const auto& a, const auto& b) { return a.second > b.second; });
        return found;
    }
};

using Choice = std::pair<std::string, float>;

TEST_F(LanguagePopup, OffersEachLanguageOfTheBuildInItsOwnScript) {
    openPopup();
    // The buttons stand 140 apart, from 820 down to 260.
    EXPECT_THAT(choices(), ElementsAre(Choice{"日本語", 820}, Choice{"English", 680}, Choice{"简体字", 540},
                                       Choice{"繁體字", 400}, Choice{"한국어", 260}));
    screenshot("language-popup");
}

TEST_F(LanguagePopup, WithThaiInTheBuildItComesLast) {
    // Set before the popup is built, and named so that it lasts to the end of the test.
    const ScopedValue thai(LANG_TH_ENABLED, true);
    openPopup();
    const auto found = choices();
    ASSERT_EQ(found.size(), 6U);
    // One more step of 140 below the Korean button at 260.
    EXPECT_EQ(found.back(), (Choice{"ไทย", 120}));
}

TEST_F(LanguagePopup, AChoiceIsSavedAndTheFontAndTheTitleFollowIt) {
    openPopup();
    tapAndSettle("日本語");
    EXPECT_EQ(screen::find<LangPopup>(), nullptr);
    EXPECT_EQ(savedGame("Language"), 0);
    EXPECT_EQ(ParamLoader::getFontName(), QXFileLineReader("db_font_jp").at(1));
    EXPECT_TRUE(screen::showsPicture("title-tall_jp.png"));

    // The next start is in that language.
    launchToTitle();
    EXPECT_TRUE(screen::showsPicture("title-tall_jp.png"));
    // The number of a text is also its index in the language's table.
    EXPECT_EQ(text(Text::Next), QXFileLineReader("db_text_jp").at(static_cast<int>(Text::Next)));
}

TEST_F(LanguagePopup, TheLanguageInForceIsSavedAgainButTheCloseButtonSavesNothing) {
    openPopup();
    // With the file gone, its presence later proves that something has saved.
    std::filesystem::remove(pathOf(GAME_FILE));
    tapAndSettle(CLOSE);
    EXPECT_EQ(screen::find<LangPopup>(), nullptr);
    EXPECT_FALSE(std::filesystem::exists(pathOf(GAME_FILE)));
    EXPECT_EQ(gdm()->getLanguage(), Language::English);

    screen::find<TitleLayer>()->showLangPop();
    settle();
    // The file is still absent here, so the 1 read below can only come from this tap, although
    // English was already in force.
    tapAndSettle("English");
    EXPECT_EQ(savedGame("Language"), 1);
    EXPECT_TRUE(screen::showsPicture("title-tall_en.png"));
}

TEST_F(LanguagePopup, APlayerWhoHasNeverChosenSeesSimplifiedChinese) {
    // Unchosen is a state of its own, for which the title and the font fall back to Simplified
    // Chinese without the popup being used.
    startAtTitle({.language = Language::Unchosen});
    EXPECT_TRUE(screen::showsPicture("title-tall_zhs.png"));
    EXPECT_EQ(ParamLoader::getFontName(), QXFileLineReader("db_font_zh-Hans").at(1));
}

}
