/*
 * Checks where text wraps and how damaged UTF-8 is read, using tables of input and expected
 * output. Line widths are not written as numbers but measured from a sample string in the same
 * font, so the cases do not depend on glyph sizes. The decoding test needs no device and uses no
 * fixture.
 */
#include "engine/text/TextLayout.h"

#include "engine/text/Utf8.h"
#include "support/DeviceTest.h"

using namespace engine;

namespace {

using TextLayout = EngineTest;

std::vector<std::u32string> linesOf(std::string_view text, const Font& font, float maxWidth) {
    std::vector<std::u32string> lines;
    for (const TextLine& line : layOutText(text, font, maxWidth))
        lines.push_back(line.characters);
    return lines;
}

TEST_F(TextLayout, LinesBreakWhereAReaderExpects) {
    struct Case {
        const char* text;
        /// The widest text that fits a line.
        const char* measure;
        std::vector<std::u32string> lines;
    };
    // Spaces at a wrap vanish, while one after a line feed stays. A letter wider than the line
    // still gets a line of its own. 。 may not begin a line, so う moves down with it although あいう
    // fits.
    const Case cases[] = {
        {"one two three", "one two th", {U"one two", U"three"}},
        {"one two   three  ", "one two", {U"one two", U"three"}},
        {"I don’t", "I don’", {U"I", U"don’t"}},
        {"a mmmmmmm", "mmm", {U"a", U"mmm", U"mmm", U"m"}},
        {"mm", "i", {U"m", U"m"}},
        {"a\r\n\n b", "wide", {U"a", U"", U" b"}},
        {"あいう。えお", "あいう", {U"あい", U"う。え", U"お"}},
        {"あい「う」", "あいう", {U"あい", U"「う」"}},
        {"あいちょっと", "あいうえ", {U"あい", U"ちょっと"}},
        {"你好吗，朋友", "你好吗", {U"你好", U"吗，朋", U"友"}},
        {"안녕 우리친구", "안녕 우리친", {U"안녕", U"우리친구"}},
        {"오늘은 3개야", "오늘은 3개", {U"오늘은", U"3개야"}},
        {"", "wide", {}},
    };
    const Font font{.size = 20};
    // A limit of 0 measures the sample unwrapped. The sample must not be empty, as at(0) throws
    // when there is no line.
    for (const auto& [text, measure, lines] : cases)
        EXPECT_EQ(linesOf(text, font, layOutText(measure, font, 0).at(0).width), lines) << text;
}

TEST_F(TextLayout, ControlCharactersTakeNoRoom) {
    EXPECT_EQ(layOutText("a\t\x01\u200B\uFEFFz", {}, 0).at(0).width, layOutText("az", {}, 0).at(0).width);
}

TEST(Utf8, MalformedBytesCostOnlyThemselves) {
    // One U+FFFD stands for a whole bad sequence, such as the overlong C0 8A, the surrogate ED A0
    // 80 or F4 90 80 80, which lies past U+10FFFF. A z next to it must survive.
    const std::pair<std::string_view, std::u32string> cases[] = {
        {"aé語🌱", U"aé語🌱"},
        {"\x80z", U"\uFFFDz"},
        {"\xE8\xAAz", U"\uFFFDz"},
        {"z\xE8\xAA", U"z\uFFFD"},
        {"\xC0\x8Az", U"\uFFFDz"},
        {"\xED\xA0\x80z", U"\uFFFDz"},
        {"\xF4\x90\x80\x80", U"\uFFFD"},
        {"\xFFz", U"\uFFFDz"},
    };
    for (const auto& [bytes, text] : cases)
        EXPECT_EQ(decodeUtf8(bytes), text);
}

}
