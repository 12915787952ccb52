/*
 * Serves the game's texts and stage values from tables of lines. Some tables are read by line
 * number; the others hold rows of tab-separated numbers and a text, which are parsed, narrowed to
 * a group where asked, and joined into pages. Stage values, the general texts and the font name
 * are cached for the run, while the rest are read from their file at each call.
 */
#include "core/ParamLoader.h"

#include "core/Languages.h"
#include "engine/Services.h"
#include "engine/base/Log.h"
#include "framework/QXFileLineReader.h"
#include "framework/QXUtil.h"

#include <sstream>

using namespace engine;

std::string text(Text line) {
    return ParamLoader::getParamText(line);
}

std::string text(Text line, int number) {
    return QXUtil::fillInNumber(text(line), number);
}

namespace ParamLoader {

namespace {
constexpr int STAGES_PER_BLOCK = 15;
constexpr int FONT_NAME_LINE = 1;

/// An empty member has not been read yet.
struct Cache {
    Texts stageMainA;
    Texts stageMainB;
    Texts stageOut;
    Texts paramText;
    std::string fontName;
};

/// A row is some columns of numbers and then a text. The first number is the index, the stage or the type.
struct Row {
    int group = 0;
    int page = 0;
    int face = 0;
    std::string text{};
};
using Rows = std::vector<Row>;

/// The value is the count of the columns of numbers.
enum class Columns { Index = 1, GroupAndPage = 2, GroupPageAndFace = 3 };

Texts readLocalized(const std::string& table) {
    return QXFileLineReader(getLocalizedFileName(table));
}

std::string tableOf(CharaType chara, const std::string& table) {
    return table + (chara == CharaType::A ? "_a" : "_b");
}

// Takes any index, so callers can subtract 1 from a number without a check: stage 0 becomes -1 and
// gives an empty string.
std::string lineAt(const Texts& lines, int index) {
    return index >= 0 && index < std::ssize(lines) ? lines[index] : std::string();
}

std::string stageValue(Texts& cached, const std::string& table, int key, int stage) {
    if (cached.empty())
        cached = QXFileLineReader(table);
    // Each key has a block of 15 lines, one per stage: key 2 at stage 3 is index 2 * 15 + 3 - 1 =
    // 32. The range check keeps stage 16 from reading the first line of the next key.
    return stage >= 1 && stage <= STAGES_PER_BLOCK ? lineAt(cached, key * STAGES_PER_BLOCK + stage - 1) : std::string();
}

/// Nothing for a row that lacks a number. Where there is only an index, that is the page too.
std::optional<Row> parseRow(const std::string& line, Columns columns) {
    const Texts parts = splitText(line, '\t');
    const int numberCount = static_cast<int>(columns);
    // Only the numbers are required. A row without a text passes, and lineAt makes its text empty.
    if (std::ssize(parts) < numberCount)
        return std::nullopt;
    const Row row{.group = qxstoi(parts[0]),
                  .page = qxstoi(parts[columns == Columns::Index ? 0 : 1]),
                  .face = columns == Columns::GroupPageAndFace ? qxstoi(parts[2]) : 0,
                  .text = lineAt(parts, numberCount)};
    return row.group > 0 && row.page > 0 ? std::optional(row) : std::nullopt;
}

Rows readRows(const std::string& table, Columns columns) {
    Rows rows;
    for (const std::string& line : readLocalized(table)) {
        logDebug("All=[%s]", line.c_str());
        if (std::optional<Row> row = parseRow(line, columns))
            rows.push_back(std::move(*row));
    }
    return rows;
}

/// The tables are ordered by group, so the first row of a later one ends the search.
Rows readGroup(const std::string& table, Columns columns, int group) {
    Rows rows = readRows(table, columns);
    // For group 2, rows of the groups 1, 2, 2, 3, 2 are cut at the 3, and the next line drops the
    // 1. The last 2 goes with the 3, so the order in the table matters.
    rows.erase(std::ranges::find_if(rows, [group](const Row& row) { return row.group > group; }), rows.end());
    std::erase_if(rows, [group](const Row& row) { return row.group < group; });
    return rows;
}

/// Joins the texts of each run of rows on one page to its first row. No rows give one empty page.
Rows joinPages(const Rows& rows) {
    Rows pages;
    for (const Row& row : rows) {
        // Only neighbours are joined, so the pages 1, 1, 2, 1 give three. The joined page keeps
        // the face of its first row.
        if (!pages.empty() && pages.back().page == row.page)
            pages.back().text += '\n' + row.text;
        else
            pages.push_back(row);
    }
    return pages.empty() ? Rows(1) : pages;
}

Texts pageTexts(const Rows& rows) {
    Texts texts;
    // The joined pages are a temporary that lives as long as the loop, so their texts can be moved
    // out.
    for (Row& page : joinPages(rows))
        texts.push_back(std::move(page.text));
    return texts;
}
}

// Numbers count from 1; one outside the list gives an empty string.
std::string entryOf(const Texts& texts, int number) {
    return lineAt(texts, number - 1);
}

std::string getParamText(Text line) {
    Texts& cached = perRun<Cache>().paramText;
    if (cached.empty())
        cached = readLocalized("db_text");
    return lineAt(cached, static_cast<int>(line));
}

std::string getParamTextWithLoad(Text line) {
    // Reads the file anew and leaves the cache alone, so it follows the language in force at the
    // time of the call.
    return lineAt(readLocalized("db_text"), static_cast<int>(line));
}

std::string getFontName() {
    if (perRun<Cache>().fontName.empty())
        updateFontname();
    return perRun<Cache>().fontName;
}

void updateFontname() {
    // Overwrites the cached name whether or not there is one, which lets a change of language take
    // effect. The index 1 is the second line of the table.
    perRun<Cache>().fontName = lineAt(readLocalized("db_font"), FONT_NAME_LINE);
}

std::string getStageMain(CharaType chara, StageMain key, int stage) {
    Cache& cache = perRun<Cache>();
    return stageValue(chara == CharaType::A ? cache.stageMainA : cache.stageMainB, tableOf(chara, "db_stage_main"),
                      static_cast<int>(key), stage);
}

int getStageMainNumber(CharaType chara, StageMain key, int stage) {
    return qxstoi(getStageMain(chara, key, stage));
}

std::string getStageOut(StageOut key, int stage) {
    return stageValue(perRun<Cache>().stageOut, "db_stage_out", static_cast<int>(key), stage);
}

std::string getEvolutionName(CharaType chara, int stage) {
    return lineAt(readLocalized(tableOf(chara, "db_evolution_name")), stage - 1);
}

std::string getEsaName(int stage) {
    return lineAt(readLocalized("db_esa_name"), stage - 1);
}

Texts getEsaText() {
    return readOneIndexTextList("db_esa_text");
}

Texts getOpening() {
    return readOneIndexTextList("db_op");
}

std::string getOpeningImage(int page) {
    const Rows rows = readGroup("db_op_image", Columns::Index, page);
    // The page is the group here. If several rows have the same page, the last one wins.
    return rows.empty() ? std::string() : rows.back().text;
}

Texts getEnding(CharaType chara, int ending, bool real) {
    // The real ending has a single table, so the character and the number do not matter for it.
    // Otherwise ending 1 of character A is read from db_eda1.
    return readOneIndexTextList(real ? "db_ed_real" : format(chara == CharaType::A ? "db_eda%d" : "db_edb%d", ending));
}

Texts getStoryTextList(CharaType chara, int stage) {
    return pageTexts(readGroup(tableOf(chara, "db_story"), Columns::GroupAndPage, stage));
}

std::string getStoryText(CharaType chara, int stage) {
    std::string story;
    for (const std::string& page : getStoryTextList(chara, stage))
        story += page + '\n';
    // Takes off the line break after the last page. The story is never empty here, since joinPages
    // gives at least one page and each adds a break.
    story.pop_back();
    return story;
}

std::vector<SpokenLine> getSerifText(CharaType chara, int stage) {
    std::vector<SpokenLine> lines;
    for (Row& page : joinPages(readGroup(tableOf(chara, "db_serif"), Columns::GroupPageAndFace, stage)))
        lines.push_back({page.face, std::move(page.text)});
    return lines;
}

Texts getForkText(CharaType chara, ForkText key) {
    // The key is raised by 1 because parseRow drops rows of group 0: the key with the value 0
    // reads group 1.
    return pageTexts(readGroup(tableOf(chara, "db_fork"), Columns::GroupAndPage, static_cast<int>(key) + 1));
}

Texts getHelpText() {
    return readOneIndexTextList("db_help");
}

Texts getHelpImage() {
    return readOneIndexTextList("db_help_image");
}

// Rows numbered 1, 1, 2 give two texts, the first of two lines. A table without usable rows gives
// one empty text, so the list always has an entry.
Texts readOneIndexTextList(const std::string& table) {
    return pageTexts(readRows(table, Columns::Index));
}

// Empty parts in the middle are kept, but a separator at the end adds none: with a tab as
// separator, "3", tab gives one part. An empty line gives no parts, so parseRow rejects it.
Texts splitText(const std::string& line, char separator) {
    std::istringstream stream(line);
    Texts parts;
    for (std::string part; std::getline(stream, part, separator);)
        parts.push_back(part);
    return parts;
}

int qxstoi(const std::string& text) {
    return QXUtil::stoi(text);
}

}
