/*
 * Checks how table files become lines, rows, joined entries and single values, mostly with small
 * tables written for the case at hand. A test that replaces resources calls useTables() before
 * startAtTitle(), so that the game already starts on them; the tests without that call use the
 * real tables or a file of their own. Much of the checking is about input that is missing, short
 * or out of range, which has to give empty texts or 0 instead of failing.
 */
#include "core/GameDM.h"
#include "core/Languages.h"
#include "core/TableFiles.h"
#include "framework/QXFileLineReader.h"
#include "support/GameTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Tables : public GameTest {
protected:
    /// Before the game starts. The names are those of the English files.
    void useTables(std::map<std::string, std::string> tables) {
        device.setFileSystem(std::make_unique<TableFiles>(std::move(tables)));
    }
};

TEST_F(Tables, LinesAreTheSameWhateverTheLineEnds) {
    // A line end closes a line and opens none, so a single line feed gives one empty line and an
    // empty file gives no line. One carriage return before the line feed is dropped, but of two
    // both stay. A backslash followed by n becomes a line break inside the line, and a backslash
    // before that pair is kept as it is.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"one\ntwo\n", {"one", "two"}},
        {"one\r\ntwo\r\n", {"one", "two"}},
        {"one\ntwo", {"one", "two"}},
        {"one\n\n\ntwo\n", {"one", "", "", "two"}},
        {"\r\n", {""}},
        {"\n", {""}},
        {"", {}},
        {"one\r\r\n", {"one\r\r"}},
        {"tab\there\r\n", {"tab\there"}},
        {"first\\nsecond\\n", {"first\nsecond\n"}},
        {"a\\\\nb", {"a\\\nb"}},
        {"宝石\r\n", {"宝石"}},
    };
    startAtTitle();
    for (const auto& [bytes, lines] : cases) {
        SCOPED_TRACE(testing::PrintToString(bytes));
        writeFile("table", bytes);
        EXPECT_EQ(QXFileLineReader(pathOf("table")), lines);
    }
    EXPECT_THAT(QXFileLineReader(pathOf("absent")), IsEmpty());
}

TEST_F(Tables, RowsSplitAtTabsAndNumbersAreTheirLeadingDigits) {
    using Parts = std::vector<std::string>;
    // An empty part counts at the start and in the middle, but a tab at the very end adds none.
    EXPECT_EQ(ParamLoader::splitText("1\t2\ttext", '\t'), (Parts{"1", "2", "text"}));
    EXPECT_EQ(ParamLoader::splitText("1\t\ttext\t", '\t'), (Parts{"1", "", "text"}));
    EXPECT_EQ(ParamLoader::splitText("\ttext", '\t'), (Parts{"", "text"}));
    EXPECT_THAT(ParamLoader::splitText("", '\t'), IsEmpty());
    // Blanks and a sign may come before the digits, a text without leading digits gives 0, and a
    // number too large for an int stops at the largest one.
    const std::pair<const char*, int> numbers[] = {{"42", 42}, {" 7x", 7}, {"-3", -3}, {"+5", 5},
                                                   {"", 0},    {"abc", 0}, {"x1", 0},  {"99999999999", 2147483647}};
    for (const auto& [text, number] : numbers)
        EXPECT_EQ(ParamLoader::qxstoi(text), number) << text;
}

TEST_F(Tables, RunsOfOneIndexMakeOneEntryAndBlankOrShortRowsAreSkipped) {
    // In the second table the blank row, the lone tab and the rows of 0, x and -1 are skipped. The
    // bare 1 still belongs to the first entry and adds an empty line, which is why that entry ends
    // in a line break.
    useTables({{"db_help_en", "1\tone\r\n1\tone more\r\n2\ttwo\r\n3\tthree\r\n3\tand\r\n3\tthe end\r\n"},
               {"db_esa_text_en", "1\tfirst\n\n\t\n1\n0\tzero\nx\tnot a row\n-1\tnegative\n2\tsecond\\nline\n"},
               {"db_op_en", ""}});
    startAtTitle();
    EXPECT_THAT(ParamLoader::getHelpText(), ElementsAre("one\none more", "two", "three\nand\nthe end"));
    // A row with an index and no text still counts, with an empty text.
    EXPECT_THAT(ParamLoader::getEsaText(), ElementsAre("first\n", "second\nline"));
    // A table without rows gives one empty entry and not an empty list.
    EXPECT_THAT(ParamLoader::getOpening(), ElementsAre(""));
    EXPECT_THAT(ParamLoader::getEnding(CharaType::B, 1, false), ElementsAre(""));
}

TEST_F(Tables, PagesOfAStageEndAtTheNextStage) {
    // Story rows hold stage, page and text. For stage 2 the bare 2 is too short and skipped, while
    // the row of 2 and 1 adds an empty line to page one. The row of stage 3 ends the search, so
    // the page that comes too late is not found. Spoken lines have one more number before the
    // text, and a page keeps that of its first row: 2 and not 5.
    useTables({{"db_story_a_en", "1\t1\tfirst stage\n"
                                 "2\t1\tpage one\n"
                                 "2\n"
                                 "2\t1\n"
                                 "\n"
                                 "2\t1\tgoes on\n"
                                 "2\t2\tpage two\n"
                                 "3\t1\tnext stage\n"
                                 "2\t3\ttoo late\n"},
               {"db_serif_a_en", "1\t1\t2\thello\n1\t1\t5\tthere\n1\t2\t3\tbye\n1\t3\n2\t1\t1\tlater\n"},
               {"db_fork_a_en", "1\t1\tquestion\n2\t1\tyes\n2\t2\tno\n3\t1\tstory\n"},
               {"db_op_image_en", "1\top_01\n2\top_02\n2\top_02b\n3\top_03\n2\top_late\n"}});
    startAtTitle();
    EXPECT_THAT(ParamLoader::getStoryTextList(CharaType::A, 2), ElementsAre("page one\n\ngoes on", "page two"));
    EXPECT_EQ(ParamLoader::getStoryText(CharaType::A, 2), "page one\n\ngoes on\npage two");
    // A stage without rows still has one page, an empty one, and in the same way one default
    // spoken line.
    EXPECT_THAT(ParamLoader::getStoryTextList(CharaType::A, 5), ElementsAre(""));
    EXPECT_EQ(ParamLoader::getStoryText(CharaType::A, 5), "");
    using Line = ParamLoader::SpokenLine;
    EXPECT_THAT(ParamLoader::getSerifText(CharaType::A, 1), ElementsAre(Line{2, "hello\nthere"}, Line{3, "bye"}));
    EXPECT_THAT(ParamLoader::getSerifText(CharaType::A, 4), ElementsAre(Line{}));
    EXPECT_THAT(ParamLoader::getForkText(CharaType::A, ForkText::Answers), ElementsAre("yes", "no"));
    EXPECT_THAT(ParamLoader::getForkText(CharaType::A, ForkText::Story), ElementsAre("story"));
    EXPECT_EQ(ParamLoader::getOpeningImage(1), "op_01");
    // Of several rows with one index the last counts, but op_late comes after index 3 and is out
    // of the run.
    EXPECT_EQ(ParamLoader::getOpeningImage(2), "op_02b");
    EXPECT_EQ(ParamLoader::getOpeningImage(4), "");
}

TEST_F(Tables, ALineBeyondTheFileIsEmpty) {
    useTables({{"db_esa_name_en", "Dew\nPetal\n"},
               {"db_evolution_name_a_en", "Seed\r\n"},
               {"db_stage_out", "forest\n"},
               {"db_stage_main_b", ""}});
    startAtTitle();
    // Names are numbered from 1, so 0 lies outside the file just as 3 does.
    EXPECT_EQ(ParamLoader::getEsaName(2), "Petal");
    EXPECT_EQ(ParamLoader::getEsaName(3), "");
    EXPECT_EQ(ParamLoader::getEsaName(0), "");
    EXPECT_EQ(ParamLoader::getEvolutionName(CharaType::A, 1), "Seed");
    EXPECT_EQ(ParamLoader::getEvolutionName(CharaType::A, 2), "");
    EXPECT_EQ(ParamLoader::getStageOut(StageOut::Background, 1), "forest");
    EXPECT_EQ(ParamLoader::getStageOut(StageOut::BonusMusic, 1), "");
    EXPECT_EQ(ParamLoader::getStageMain(CharaType::B, StageMain::MaxExp, 1), "");
    // The missing line reads as 0, which is also what qxstoi makes of an empty text.
    EXPECT_EQ(ParamLoader::getStageMainNumber(CharaType::B, StageMain::MaxExp, 1), 0);
    EXPECT_EQ(ParamLoader::getParamText(static_cast<Text>(100'000)), "");
    EXPECT_EQ(ParamLoader::getParamText(static_cast<Text>(-1)), "");
}

TEST_F(Tables, AStageValueIsItsKeysBlockAndTheStageWithin) {
    // Each key has a block of this many lines, one a stage.
    constexpr int STAGES_PER_BLOCK = 15;
    constexpr int STAGE = 3;
    // Stages count from 1 and lines from 0, hence the - 1: stage 3 of block k is at index 15k + 2,
    // and stage 1 of Background, the first block, is at 0.
    constexpr auto MAX_EXP_LINE =
        static_cast<std::size_t>(static_cast<int>(StageMain::MaxExp) * STAGES_PER_BLOCK + STAGE - 1);
    startAtTitle();
    const std::vector<std::string> lines = QXFileLineReader("db_stage_main_a");
    // Stops the test here if the table is too short, since the lines are indexed without a check
    // below.
    ASSERT_GT(lines.size(), MAX_EXP_LINE);
    EXPECT_EQ(ParamLoader::getStageMain(CharaType::A, StageMain::MaxExp, STAGE), lines[MAX_EXP_LINE]);
    EXPECT_EQ(ParamLoader::getStageMain(CharaType::A, StageMain::Background, 1), lines[0]);
    EXPECT_EQ(ParamLoader::getStageMainNumber(CharaType::A, StageMain::MaxExp, STAGE), std::stoi(lines[MAX_EXP_LINE]));
    // A stage outside its block does not read the next key's.
    EXPECT_EQ(ParamLoader::getStageMain(CharaType::A, StageMain::Background, STAGES_PER_BLOCK + 1), "");
    // Stage 0 would fall on the line just before the block, which is the last stage of another
    // key.
    EXPECT_EQ(ParamLoader::getStageMain(CharaType::A, StageMain::Body, 0), "");
}

TEST_F(Tables, EachLanguageReadsItsOwnFilesAndTheOthersEnglish) {
    // -1 stands for no choice and gets the simplified Chinese file. The numbers from 5 to 8 have
    // no table of their own and fall back to English.
    const std::pair<int, const char*> cases[] = {
        {-1, "db_text_zh-Hans"}, {0, "db_text_jp"}, {1, "db_text_en"}, {2, "db_text_zh-Hans"}, {3, "db_text_zh-Hant"},
        {4, "db_text_kr"},       {5, "db_text_en"}, {6, "db_text_en"}, {7, "db_text_en"},      {8, "db_text_en"},
    };
    startAtTitle();
    for (const auto& [language, file] : cases) {
        gdm()->setLanguage(static_cast<Language>(language));
        EXPECT_EQ(getLocalizedFileName("db_text"), file) << language;
    }
    // A number that is no language, as a file edited by hand may hold, counts as unchosen.
    ValueMap game = readEntries(GAME_FILE);
    game["Language"] = "12";
    writeEntries(GAME_FILE, game);
    // The loop left the language at 8, whose file is the English one, so the name below changes
    // only if the edited file is really loaded.
    gdm()->loadGameData();
    EXPECT_EQ(getLocalizedFileName("db_text"), "db_text_zh-Hans");
}

TEST_F(Tables, TheFontIsTheSecondLineOfTheLanguagesFontTable) {
    startAtTitle();
    gdm()->setLanguage(Language::Japanese);
    ParamLoader::updateFontname();
    // at(1) throws when the font table has no second line, so a short table fails the test instead
    // of being read past its end.
    EXPECT_EQ(ParamLoader::getFontName(), QXFileLineReader("db_font_jp").at(1));
    gdm()->setLanguage(Language::English);
    ParamLoader::updateFontname();
    EXPECT_EQ(ParamLoader::getFontName(), QXFileLineReader("db_font_en").at(1));
}

}
