#pragma once

// Reads the tables of texts and stage values. What a table lacks reads as empty, and a list always has one entry at
// least. Only the interface texts, the stage values and the font's name are cached: read the rest once per screen.

#include "config/TableKeys.h"
#include "config/Text.h"
#include "config/Types.h"

#include <string>
#include <vector>

/// An interface text in the player's language.
std::string text(Text line);
/// The same, with the number in place of its "%d".
std::string text(Text line, int number);

namespace ParamLoader {

using Texts = std::vector<std::string>;

/// Entries count from 1. One that the list lacks is empty.
std::string entryOf(const Texts& texts, int number);

struct SpokenLine {
    /// From 1; 0 in the one empty line of a stage that has none.
    int face = 0;
    std::string text{};

    bool operator==(const SpokenLine&) const = default;
};

std::string getParamText(Text line);
/// Reads the file anew, so it follows a change of language at once.
std::string getParamTextWithLoad(Text line);
std::string getFontName();
void updateFontname();

// Stages, endings and pages count from 1.
std::string getStageMain(CharaType chara, StageMain key, int stage);
int getStageMainNumber(CharaType chara, StageMain key, int stage);
std::string getStageOut(StageOut key, int stage);
std::string getEvolutionName(CharaType chara, int stage);
std::string getEsaName(int stage);
Texts getEsaText();

Texts getOpening();
std::string getOpeningImage(int page);
/// `real` asks for the final ending.
Texts getEnding(CharaType chara, int ending, bool real);
Texts getStoryTextList(CharaType chara, int stage);
/// All the pages as one text.
std::string getStoryText(CharaType chara, int stage);
std::vector<SpokenLine> getSerifText(CharaType chara, int stage);
Texts getForkText(CharaType chara, ForkText key);
Texts getHelpText();
Texts getHelpImage();

/// One entry for each run of rows with the same index, in a localized table of "index, text" rows.
Texts readOneIndexTextList(const std::string& table);
/// A separator at the very end opens no further part.
Texts splitText(const std::string& line, char separator);
int qxstoi(const std::string& text);

}
