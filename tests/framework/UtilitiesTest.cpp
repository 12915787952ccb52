/*
 * Checks the helpers of QXUtil and QXRandom against worked results: number parsing, text
 * formatting, rounding, splitting of UTF-8 text, plane geometry, sprite tests and random draws.
 * Helpers that take plain values are run straight through tables and single cases. Those that take
 * nodes or picture files run on the EngineTest fixture, where a test builds its nodes and pictures
 * first and then asks the helper about them. Random numbers are judged by range, spread and count,
 * since no seed is set and no sequence can be expected.
 */
#include "engine/scene/Sprite.h"
#include "framework/QXRandom.h"
#include "framework/QXUtil.h"
#include "platform/png/Png.h"
#include "support/DeviceTest.h"

#include <limits>
#include <set>

using namespace engine;
using testing::ElementsAre;

namespace {

constexpr int INT_MAX_VALUE = std::numeric_limits<int>::max();
constexpr int INT_MIN_VALUE = std::numeric_limits<int>::min();
// Enough draws for a stable spread: each of three equally likely numbers is expected 1000 times
// with a standard deviation of about 26, so the 300 allowed below is not missed by chance.
constexpr int DRAWS = 3000;

// Compares by distance, because turning a point through sine and cosine leaves small float errors
// that an exact comparison would fail on.
bool near(Vec2 point, Vec2 expected) {
    return (point - expected).length() < 0.001F;
}

TEST(Utilities, NumbersAreReadFromTheStartOfATextAndHeldToAnInt) {
    // Leading blanks are skipped and whatever follows the digits is ignored. A sign without digits
    // is no number, and one too large for an int ends at the nearer limit.
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"42", 42},
        {" 7x", 7},
        {"-1", -1},
        {"0", 0},
        {"", std::nullopt},
        {"abc", std::nullopt},
        {"x7", std::nullopt},
        {"-", std::nullopt},
        {"99999999999", INT_MAX_VALUE},
        {"-99999999999", INT_MIN_VALUE},
    };
    for (const auto& [text, number] : cases) {
        EXPECT_EQ(QXUtil::parseInt(text), number) << '"' << text << '"';
        // Here "0" and "abc" both give 0, so a caller that must tell them apart needs parseInt.
        EXPECT_EQ(QXUtil::stoi(text), number.value_or(0)) << '"' << text << '"';
    }
    EXPECT_EQ(QXUtil::stoll("99999999999"), 99'999'999'999LL);
    // The low 32 bits of 2 to the 40th are all zero, so a plain narrowing to int would give 0
    // instead of the limit.
    EXPECT_EQ(QXUtil::saturate(1LL << 40), INT_MAX_VALUE);
    EXPECT_EQ(QXUtil::saturate(-(1LL << 40)), INT_MIN_VALUE);
}

TEST(Utilities, TimesMoneyAndDigitGroupsAreWrittenOut) {
    EXPECT_EQ(QXUtil::formatTime01(0), "0:00:00");
    // Hours are written without padding, minutes and seconds with two digits: 3725 seconds are 1
    // hour, 2 minutes and 5 seconds.
    EXPECT_EQ(QXUtil::formatTime01(3600 + 2 * 60 + 5), "1:02:05");
    EXPECT_EQ(QXUtil::formatTime01(10 * 3600), "10:00:00");
    EXPECT_EQ(QXUtil::formatTime01(3599), "0:59:59");

    // Units step by a factor of 10,000, and a group of zero is left out, as between 兆 and the
    // final 5. Exactly 100,000,000 is not above 億, so it is counted in 万 as 10000.
    const std::pair<long long, const char*> amounts[] = {
        {0, "0円"},
        {9'999, "9999円"},
        // A unit is used only for an amount strictly above it.
        {10'000, "10000円"},
        {10'001, "1万1円"},
        {20'000, "2万円"},
        {123'456'789, "1億2345万6789円"},
        {100'000'000, "10000万円"},
        {1'000'000'000'000 + 5, "1兆5円"},
        {30'000'000'000'000'000 + 4'000'000'000'000, "3京4兆円"},
    };
    for (const auto& [amount, text] : amounts)
        EXPECT_EQ(QXUtil::formatMoneyYenText(amount), text) << amount;

    EXPECT_EQ(QXUtil::formatDigitGroups(1'234'567, 3), "1,234,567");
    EXPECT_EQ(QXUtil::formatDigitGroups(-1'234'567, 3), "-1,234,567");
    // The sign is not counted as a digit. With six digits, counting it would put a comma right
    // after the minus.
    EXPECT_EQ(QXUtil::formatDigitGroups(-123'456, 3), "-123,456");
    EXPECT_EQ(QXUtil::formatDigitGroups(123, 3), "123");
    EXPECT_EQ(QXUtil::formatDigitGroups(12'345, 2), "1,23,45");
    // A group size of 0 means no grouping.
    EXPECT_EQ(QXUtil::formatDigitGroups(12'345, 0), "12345");
}

TEST(Utilities, RoundingGoesHalfAwayFromZero) {
    EXPECT_FLOAT_EQ(QXUtil::round_d(2.5F, 0), 3);
    EXPECT_FLOAT_EQ(QXUtil::round_d(-2.5F, 0), -3);
    // 1.25 is exact in binary, so this is a true tie and shows which way ties go.
    EXPECT_FLOAT_EQ(QXUtil::round_d(1.25F, 1), 1.3F);
    EXPECT_FLOAT_EQ(QXUtil::round_d(3.14159F, 2), 3.14F);

    // The second number is the digit position rounded to, counted from the right: 2 gives tens and
    // 3 gives hundreds, while 1 and 0 leave the value alone. INT_MAX_VALUE to tens would be
    // 2,147,483,650, which no int holds, so it stays at the limit.
    const std::tuple<int, int, int> cases[] = {
        {1234, 2, 1230},
        {1235, 2, 1240},
        {1250, 3, 1300},
        {1249, 3, 1200},
        {77, 1, 77},
        {77, 0, 77},
        // The division truncates toward zero.
        {-14, 2, 0},
        {-16, 2, -10},
        {INT_MAX_VALUE, 2, INT_MAX_VALUE},
    };
    for (const auto& [value, digits, rounded] : cases)
        EXPECT_EQ(QXUtil::round_n(value, digits), rounded) << value << " to " << digits;
}

TEST(Utilities, TextsAreCutIntoTheirCharactersAndWordsReplacedABoundedNumberOfTimes) {
    // These characters take 1, 2, 3 and 4 bytes in UTF-8, so the text has 10 bytes but 4
    // characters.
    EXPECT_THAT(QXUtil::separateString("aé宝🌱"), ElementsAre("a", "é", "宝", "🌱"));
    EXPECT_EQ(QXUtil::getStringLength("aé宝🌱"), 4);
    EXPECT_EQ(QXUtil::getStringLength(""), 0);
    // A character cut short at the end is one character, and nothing is read beyond the text.
    const std::string cut = std::string("a宝").substr(0, 3);
    // The cut leaves two of the three bytes of the last character, and they come back together as
    // one piece.
    EXPECT_THAT(QXUtil::separateString(cut), ElementsAre("a", cut.substr(1)));

    std::string text = "a b a";
    // The text is changed in place as well as returned, so both are checked.
    EXPECT_EQ(QXUtil::replaceWordInString(text, "a", "c"), "c b c");
    EXPECT_EQ(text, "c b c");
    // A replacement that holds the word again stops after as many turns as the text had characters.
    std::string growing = "aaa";
    // Three characters allow three turns, and each adds one: 3 + 3 = 6.
    EXPECT_EQ(QXUtil::replaceWordInString(growing, "a", "aa"), "aaaaaa");
    std::string absent = "宝石";
    EXPECT_EQ(QXUtil::replaceWordInString(absent, "x", "y"), "宝石");
}

TEST(Utilities, PointsTurnClockwiseAndLinesCrossWhereTheyShould) {
    EXPECT_TRUE(near(QXUtil::getRotationPoint({10, 0}, {0, 0}, 90), {0, -10}));
    // The offset from the centre is (10, 0). A negative angle turns it counterclockwise to (0,
    // 10), and the centre is added back.
    EXPECT_TRUE(near(QXUtil::getRotationPoint({12, 5}, {2, 5}, -90), {2, 15}));
    EXPECT_TRUE(near(QXUtil::getRotationPoint({3, 4}, {1, 1}, 360), {3, 4}));
    EXPECT_FLOAT_EQ(QXUtil::getDistancePoint({1, 1}, {4, 5}), 5);

    // A square turned by 45 degrees about its centre reaches past its corners' old box along the axes.
    const Rect square{0, 0, 10, 10};
    // Half the diagonal is about 7.07, and the point lies 6.5 below the centre, so a turned corner
    // covers it.
    EXPECT_TRUE(QXUtil::containsPointWithRotation(square, {5, -1.5F}, {5, 5}, 45));
    // The point is about 6.36 from the centre along a diagonal, where the turned square now has a
    // side only 5 away.
    EXPECT_FALSE(QXUtil::containsPointWithRotation(square, {0.5F, 0.5F}, {5, 5}, 45));
    EXPECT_TRUE(QXUtil::containsPointWithRotation(square, {0.5F, 0.5F}, {5, 5}, 0));

    EXPECT_TRUE(QXUtil::checkLineIntersect({0, 0}, {10, 10}, {0, 10}, {10, 0}));
    // Extended, the second line would meet the first at (10, 10), but it ends at (11, 9).
    EXPECT_FALSE(QXUtil::checkLineIntersect({0, 0}, {10, 10}, {20, 0}, {11, 9}));
    // Both lie on one straight line with a gap between them, where a test by sides alone sees only
    // zeros.
    EXPECT_FALSE(QXUtil::checkLineIntersect({0, 0}, {4, 4}, {6, 6}, {10, 10}));
    // Touching counts.
    EXPECT_TRUE(QXUtil::checkLineIntersect({0, 0}, {10, 10}, {5, 5}, {10, 0}));

    EXPECT_GT(QXUtil::judgeLineSide({5, 5}, {0, 0}, {10, 0}), 0);
    EXPECT_LT(QXUtil::judgeLineSide({5, -5}, {0, 0}, {10, 0}), 0);
    // Zero holds for the whole straight line, even beyond the two given points.
    EXPECT_EQ(QXUtil::judgeLineSide({20, 0}, {0, 0}, {10, 0}), 0);
    EXPECT_FLOAT_EQ(QXUtil::getLineYFromX(4, {0, 1}, {2, 2}), 3);

    // The distance is measured along the longer axis: 4 of 10 is 0.4 of the way, here in x and in
    // the next case in y. A distance equal to that axis gives (0, 0), not the end point.
    EXPECT_TRUE(near(QXUtil::getPointBetweenTwoPoints({0, 0}, {10, 5}, 4), {4, 2}));
    EXPECT_TRUE(near(QXUtil::getPointBetweenTwoPoints({0, 0}, {-5, 10}, 4), {-2, 4}));
    EXPECT_TRUE(near(QXUtil::getPointBetweenTwoPoints({0, 0}, {3, 1}, 3), {0, 0}));
    // The result lies 5 beyond the second point on the line from the first. Two equal points give
    // no direction, and the answer is (0, 0).
    EXPECT_TRUE(near(QXUtil::getDivideExternally({0, 0}, {3, 4}, 5), {6, 8}));
    EXPECT_TRUE(near(QXUtil::getDivideExternally({0, 0}, {3, 4}, 0.5F), {0, 0}));
    EXPECT_TRUE(near(QXUtil::getDivideExternally({3, 4}, {3, 4}, 5), {0, 0}));
}

TEST(Utilities, TurnedRectanglesCollideWhenTheirEdgesCross) {
    const Rect first{0, 0, 10, 10};
    const Rect second{12, 0, 10, 10};
    // The last argument is the radius, and 0 sets no limit. The centres are 12 apart, so below a
    // radius of 11 rules a collision out and 13 does not. Turned by 45 degrees, the first reaches
    // x = 12.07, just past the second's edge at 12.
    EXPECT_FALSE(QXUtil::collidingWithRotationRect(first, 0, {5, 5}, second, 0, {17, 5}, 0));
    // Turned, the first reaches across the gap of 2.
    EXPECT_TRUE(QXUtil::collidingWithRotationRect(first, 45, {5, 5}, second, 0, {17, 5}, 0));
    // Beyond the radius nothing collides, however the rectangles lie.
    EXPECT_FALSE(QXUtil::collidingWithRotationRect(first, 45, {5, 5}, second, 0, {17, 5}, 11));
    EXPECT_TRUE(QXUtil::collidingWithRotationRect(first, 45, {5, 5}, second, 0, {17, 5}, 13));
    EXPECT_TRUE(QXUtil::collidingWithRotationRect(first, 0, {5, 5}, {5, 5, 10, 10}, 0, {10, 10}, 0));
}

using SpriteUtilities = EngineTest;

TEST_F(SpriteUtilities, ASpritesRectangleLiesAboutItsAnchorAtItsScale) {
    Node* sprite = add<Node>();
    sprite->setContentSize({40, 20});
    sprite->setPosition({100, 100});
    sprite->setAnchor({0.5F, 0.5F});
    sprite->setScale(0.5F);
    // Scaled, the size is 20 by 10. Half of it lies left of and below the position, which gives 90
    // and 95.
    EXPECT_EQ(QXUtil::getRectWithSprite(sprite), (Rect{90, 95, 20, 10}));
    // The extra factors multiply the sprite's own scale: 40 * 0.5 * 2 = 40 wide and 20 * 0.5 * 3 =
    // 30 high.
    EXPECT_EQ(QXUtil::getRectWithSprite(sprite, 2, 3), (Rect{80, 85, 40, 30}));
    sprite->setAnchor({0, 1});
    sprite->setScale(2, 1);
    EXPECT_EQ(QXUtil::getRectWithSprite(sprite), (Rect{100, 80, 80, 20}));
    // The corners run counterclockwise from the bottom left.
    EXPECT_THAT(QXUtil::getVertexIntSprite(sprite),
                ElementsAre(Vec2{100, 80}, Vec2{180, 80}, Vec2{180, 100}, Vec2{100, 100}));
}

TEST_F(SpriteUtilities, AFilePictureTakesThePlaceOfTheOldOneAtTheSpritesSize) {
    auto* sprite = add<Sprite>(makePicture("small.png", 40, 20, {255, 0, 0, 255}));
    const std::string large = makePicture("large.png", 80, 80, {0, 0, 255, 255});
    QXUtil::replaceSprite(sprite, large);
    EXPECT_EQ(sprite->getPictureName(), large);
    EXPECT_EQ(sprite->getContentSize(), (Size{40, 20}));
}

// Whatever their names suggest, both helpers answer true where something is shown: a red pixel for
// a point, a meeting for two sprites.
TEST_F(SpriteUtilities, PixelTestsSeeWhereASpriteShowsSomething) {
    // The left half is clear, the right half red.
    Image half = Image::filled(40, 40);
    for (int y = 0; y < half.height; ++y)
        for (int x = half.width / 2; x < half.width; ++x)
            half.at(x, y) = {255, 0, 0, 255};
    ASSERT_TRUE(savePng(half, pathOf("half.png")));
    // The parent stands away from the origin, so a helper that mixed up the parent's and the
    // world's coordinates would fail.
    Node* parent = add<Node>();
    parent->setPosition({100, 100});
    auto* first = make<Sprite>(pathOf("half.png"));
    first->setPosition({200, 200});
    parent->addChild(first);
    // In the parent's coordinates: the sprite spans 180 to 220.
    EXPECT_TRUE(QXUtil::pointIsTransparent(first, {210, 200}));
    EXPECT_FALSE(QXUtil::pointIsTransparent(first, {190, 200}));

    // A second sprite over the first's clear half only meets it by its box.
    auto* second = make<Sprite>(makePicture("block.png", 10, 10, {0, 255, 0, 255}));
    second->setPosition({185, 200});
    parent->addChild(second);
    // The last argument asks for shown pixels to meet. Without it, overlapping boxes are enough.
    EXPECT_TRUE(QXUtil::collidingIsTransparent(first, second, false));
    EXPECT_FALSE(QXUtil::collidingIsTransparent(first, second, true));
    second->setPosition({205, 200});
    EXPECT_TRUE(QXUtil::collidingIsTransparent(first, second, true));
    second->setPosition({300, 200});
    EXPECT_FALSE(QXUtil::collidingIsTransparent(first, second, false));
}

class Random : public EngineTest {
protected:
    Handle<QXRandom> random{QXRandom::create()};
};

TEST_F(Random, DrawsCoverTheirWholeRangeAndNothingBeyond) {
    // A number outside the range would add a key of its own and fail the comparison of keys below.
    std::map<int, int> counts;
    for (int draw = 0; draw < DRAWS; ++draw) {
        EXPECT_EQ(random->randomIntAtOnce(0, 0), 0);
        ++counts[random->randomIntAtOnce(1, 3)];
        const float real = random->randomFloatAtOnce(0, 1);
        EXPECT_TRUE(real >= 0 && real < 1) << real;
        EXPECT_FALSE(random->randomBernoulliAtOnce(0));
        EXPECT_TRUE(random->randomBernoulliAtOnce(1));
    }
    ASSERT_THAT(counts, ElementsAre(testing::Key(1), testing::Key(2), testing::Key(3)));
    for (const auto& [number, count] : counts)
        EXPECT_NEAR(count, DRAWS / 3, DRAWS / 10) << number;

    const ValueVector values{"a", "b"};
    std::set<std::string> picked;
    for (int draw = 0; draw < 100; ++draw)
        picked.insert(random->getRandomFromValueVector(values).asString());
    EXPECT_THAT(picked, ElementsAre("a", "b"));
}

// An id is unique only within its kind, so a caller must keep it together with the kind it was
// added as.
TEST_F(Random, EachKindOfGeneratorCountsItsOwnIds) {
    EXPECT_EQ(random->addIntRandom(0, 1'000'000), 0);
    EXPECT_EQ(random->addFloatRandom(5, 6), 0);
    EXPECT_EQ(random->addBernoulliRandom(1), 0);
    EXPECT_EQ(random->addIntRandom(7, 7), 1);
    EXPECT_EQ(random->addFloatRandom(0, 1), 1);

    std::set<int> drawn;
    for (int draw = 0; draw < 20; ++draw) {
        drawn.insert(random->randomInt(0));
        // The second range holds only 7, which shows that the id picks its own range.
        EXPECT_EQ(random->randomInt(1), 7);
        const float real = random->randomFloat(0);
        EXPECT_TRUE(real >= 5 && real < 6) << real;
        EXPECT_TRUE(random->randomBernoulli(0));
    }
    // Twenty equal draws out of 1,000,001 numbers are practically impossible.
    EXPECT_GT(drawn.size(), 1U);
}

}
