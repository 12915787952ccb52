/*
 * Turns table text and numbers into values and display strings, reads the wall clock, and tests
 * points, lines and nodes for contact. The collision tests build on one another: a node becomes an
 * unrotated rectangle, its corners are turned about a centre, and the edges are then compared by
 * the sign of an area. The pixel tests instead draw both nodes over one shared area and compare
 * alpha. Text parsing goes through a single template, and the atlases, the clock and the running
 * scene are asked afresh at each call.
 */
#include "framework/QXUtil.h"

#include "engine/Services.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Snapshot.h"
#include "engine/scene/Sprite.h"

#include <cstdint>
#include <limits>
#include <sstream>

using namespace engine;

namespace QXUtil {

namespace {
constexpr float JUMP_SECONDS = 1;
constexpr int SECONDS_PER_MINUTE = 60;
constexpr int SECONDS_PER_HOUR = 3600;

struct YenUnit {
    long long size;
    const char* name;
};
// Largest first, because `formatMoneyYenText` takes off each unit in turn and leaves the remainder
// to the smaller ones.
constexpr std::array<YenUnit, 4> YEN_UNITS{
    {{10'000'000'000'000'000, "京"}, {1'000'000'000'000, "兆"}, {100'000'000, "億"}, {10'000, "万"}}};

std::string withExtension(const std::string& baseName, const char* extension) {
    return baseName.empty() ? baseName : baseName + extension;
}

template <class Number>
std::optional<Number> parse(const std::string& text) {
    // A stream fails on a number that is too large as well, but leaves the nearest value then, and 0 otherwise.
    Number number = 0;
    // For an int, "99999999999" fails but leaves 2147483647, which is returned; "abc" leaves 0 and
    // gives nothing; "0" succeeds as a read.
    if (std::istringstream stream(text); stream >> number || number != 0)
        return number;
    return std::nullopt;
}

// Takes an unsigned byte, since a signed char from 0x80 up would be negative and pass for ASCII.
// "円" begins with 0xE5, which gives 3.
std::size_t lengthOfCharacter(unsigned char leadByte) {
    return leadByte < 0x80 ? 1 : leadByte < 0xE0 ? 2 : leadByte < 0xF0 ? 3 : 4;
}

/// Twice the area of the triangle, negative when the point lies to the right of the line.
float sideOf(Vec2 point, Vec2 start, Vec2 end) {
    return point.x * (start.y - end.y) + start.x * (end.y - point.y) + end.x * (point.y - start.y);
}

// A product of 0 means that an end lies on the line, which counts as straddling.
bool straddles(Vec2 first, Vec2 second, Vec2 lineStart, Vec2 lineEnd) {
    return sideOf(first, lineStart, lineEnd) * sideOf(second, lineStart, lineEnd) <= 0;
}

Rect boundsOf(Vec2 first, Vec2 second) {
    return {std::min(first.x, second.x), std::min(first.y, second.y), std::abs(first.x - second.x),
            std::abs(first.y - second.y)};
}

Corners rotatedCorners(const Rect& rect, Vec2 center, float degrees) {
    Corners corners = getVertexIntRect(rect);
    for (Vec2& corner : corners)
        corner = getRotationPoint(corner, center, degrees);
    return corners;
}

// Relies on neighbouring corners being adjacent in the array; the modulo joins the last to the
// first. A rectangle wholly inside the other crosses no edge and gives false.
bool edgesCross(const Corners& first, const Corners& second) {
    const auto next = [](const Corners& corners, std::size_t index) { return corners[(index + 1) % corners.size()]; };
    for (std::size_t i = 0; i < first.size(); ++i)
        for (std::size_t j = 0; j < second.size(); ++j)
            if (checkLineIntersect(first[i], next(first, i), second[j], next(second, j)))
                return true;
    return false;
}

// Both images must have the same dimensions, because one index serves both.
bool bothShowSomewhere(const Image& first, const Image& second) {
    for (std::size_t index = 0; index < first.pixels.size(); ++index)
        if (first.pixels[index].a != 0 && second.pixels[index].a != 0)
            return true;
    return false;
}
}

void replaceSprite(Sprite* sprite, const std::string& picture) {
    // Read before the frame changes, so that a picture from a file can be cut to the old size. A
    // sprite that had no size yet is left with the new one.
    const Rect before = Rect::of(sprite->getContentSize());
    sprite->setFrame(spriteFrames().load(picture));
    if (!spriteFrames().contains(picture) && !before.isEmpty())
        sprite->setTextureRect(before);
}

// With width 100, scale 2, factor 0.5, anchor 0.5 and position 300, the width is 100 and the left
// edge 250.
Rect getRectWithSprite(const Node* sprite, float factorX, float factorY) {
    const float width = sprite->getContentSize().width * sprite->getScale().x * factorX;
    const float height = sprite->getContentSize().height * sprite->getScale().y * factorY;
    const Vec2 origin = sprite->getPosition() - Vec2{sprite->getAnchor().x * width, sprite->getAnchor().y * height};
    return {origin.x, origin.y, width, height};
}

// The landing point is fixed at the time of the call, so place the node first.
void jumpInPlace(Node* node, float height) {
    node->runAction(act::forever(act::jumpTo(JUMP_SECONDS, node->getPosition(), height, 1)));
}

std::string pictureFile(const std::string& baseName) {
    return withExtension(baseName, ".png");
}

std::string soundFile(const std::string& baseName) {
    return withExtension(baseName, ".mp3");
}

std::string counterDigitPicture(int digit) {
    return format("bonus_count_%d.png", digit);
}

// 42 shows 4 and 2. Callers must keep to the range, as 100 would ask for "bonus_count_10.png".
void showCounterDigits(Sprite* tens, Sprite* ones, int value) {
    constexpr int BASE = 10;
    replaceSprite(tens, counterDigitPicture(value / BASE));
    replaceSprite(ones, counterDigitPicture(value % BASE));
}

std::optional<int> parseInt(const std::string& text) {
    return parse<int>(text);
}

int stoi(const std::string& text) {
    return parse<int>(text).value_or(0);
}

long stol(const std::string& text) {
    return parse<long>(text).value_or(0);
}

long long stoll(const std::string& text) {
    return parse<long long>(text).value_or(0);
}

// Clamps before narrowing: 3,000,000,000 becomes 2147483647 instead of wrapping.
int saturate(long long value) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<long long>(value, Limits::min(), Limits::max()));
}

float round_d(float value, int digits) {
    const double factor = std::pow(10.0, digits);
    return static_cast<float>(std::round(value * factor) / factor);
}

int round_n(int value, int digits) {
    if (digits <= 1)
        return value;
    // For 1250 and 3 digits the unit is 100, and (1250 + 50) / 100 = 13 gives 1300. The exponent
    // is capped so that the unit fits a long long, and `saturate` catches a result rounded up past
    // the largest int.
    const long long unit = std::llround(std::pow(10.0, std::min(digits - 1, std::numeric_limits<long long>::digits10)));
    return saturate(unit * ((value + unit / 2) / unit));
}

std::string fillInNumber(const std::string& line, int number) {
    std::string result;
    // Each pair is consumed whole, so "%%d" becomes the text "%d" and not a number. Any other per
    // cent sign is copied as it is.
    for (std::string_view rest = line; !rest.empty();) {
        const bool isNumber = rest.starts_with("%d");
        const bool isEscape = isNumber || rest.starts_with("%%");
        result += isNumber ? std::to_string(number) : std::string(1, rest.front());
        rest.remove_prefix(isEscape ? 2 : 1);
    }
    return result;
}

// Copied into a new string rather than inserted into in place: GCC 12 at -O2 takes the inlined copy of `insert` for one
// beyond any object's size (-Wstringop-overflow), which it cannot be, as each comma goes within the digits.
std::string formatDigitGroups(long long value, int group) {
    const std::string digits = std::to_string(value);
    const std::size_t firstDigit = value < 0 ? 1 : 0;
    std::string grouped;
    for (std::size_t index = 0; index < digits.size(); ++index) {
        // A comma goes in where the digits left are a multiple of the group: in 1234567, before
        // the 2 and the 5. `firstDigit` prevents "-,123", and testing `group` first avoids a
        // modulo by zero.
        if (group > 0 && index > firstDigit && (digits.size() - index) % static_cast<std::size_t>(group) == 0)
            grouped += ',';
        grouped += digits[index];
    }
    return grouped;
}

std::string formatMoneyYenText(long long amount) {
    std::string result;
    long long rest = amount;
    // 123456789 gives "1億2345万6789円". The strict comparison with the whole amount leaves exactly
    // 10000 as "10000円", and negative amounts stay plain digits.
    for (const YenUnit& unit : YEN_UNITS) {
        if (amount > unit.size && rest >= unit.size) {
            result += std::to_string(rest / unit.size) + unit.name;
            rest %= unit.size;
        }
    }
    if (rest != 0 || amount == 0)
        result += std::to_string(rest);
    return result + "円";
}

std::vector<std::string> separateString(const std::string& text) {
    std::vector<std::string> characters;
    // Advances by the bytes really taken, which `substr` shortens for a character cut off at the
    // end.
    for (std::size_t start = 0; start < text.size(); start += characters.back().size())
        characters.push_back(text.substr(start, lengthOfCharacter(text[start])));
    return characters;
}

int getStringLength(const std::string& text) {
    return static_cast<int>(separateString(text).size());
}

std::string replaceWordInString(std::string& text, const std::string& from, const std::string& to) {
    // The count is taken before any change and bounds the loop, which would otherwise never end
    // when `to` contains `from`. The caller's text is changed too.
    for (int turnsLeft = getStringLength(text); turnsLeft > 0; --turnsLeft) {
        const std::size_t found = text.find(from);
        if (found == std::string::npos)
            break;
        text.replace(found, from.size(), to);
    }
    return text;
}

int getNowTimeSec() {
    return toSecondPattern(platform().getWallClock());
}

int toSecondPattern(long long second) {
    return static_cast<int>(static_cast<std::uint32_t>(second));
}

int getSecondsBetween(int from, int to) {
    // Unsigned subtraction wraps by definition, where signed would overflow: from 2147483647 to
    // -2147483648 is 1 second.
    return static_cast<int>(static_cast<std::uint32_t>(to) - static_cast<std::uint32_t>(from));
}

std::tm getNowTime() {
    const std::time_t now = platform().getWallClock();
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

int getNowDateInt() {
    constexpr int TM_BASE_YEAR = 1900;
    const std::tm now = getNowTime();
    // `tm_year` counts from 1900 and `tm_mon` from 0. Packed this way, later dates compare as
    // greater.
    return (now.tm_year + TM_BASE_YEAR) * 10000 + (now.tm_mon + 1) * 100 + now.tm_mday;
}

std::string formatTime01(int seconds) {
    // Hours do not wrap at a day: 100000 seconds give "27:46:40".
    return format("%d:%02d:%02d", seconds / SECONDS_PER_HOUR, seconds % SECONDS_PER_HOUR / SECONDS_PER_MINUTE,
                  seconds % SECONDS_PER_MINUTE);
}

float getDistancePoint(Vec2 first, Vec2 second) {
    return (second - first).length();
}

Vec2 getRotationPoint(Vec2 point, Vec2 center, float degrees) {
    const float sine = std::sin(toRadians(degrees));
    const float cosine = std::cos(toRadians(degrees));
    return Transform{{cosine, -sine}, {sine, cosine}, center}.apply(point - center);
}

Vec2 getPointBetweenTwoPoints(Vec2 first, Vec2 second, float distance) {
    const Vec2 way = second - first;
    const float span = std::max(std::abs(way.x), std::abs(way.y));
    // From (0, 0) to (10, 4) with distance 5 the span is 10, so the result is (5, 2). The strict
    // comparison also keeps equal points with distance 0 from dividing by zero.
    return span > distance ? first + way * (distance / span) : Vec2{};
}

Vec2 getDivideExternally(Vec2 first, Vec2 second, float distance) {
    const Vec2 way = second - first;
    // From (0, 0) through (3, 4) with distance 10 this gives (9, 12). Equal points have no
    // direction and give zero.
    return distance >= 1 && way != Vec2{} ? second + way * (distance / way.length()) : Vec2{};
}

int judgeLineSide(Vec2 point, Vec2 start, Vec2 end) {
    // The cast drops the fraction, so points very close to the line give 0 as well.
    return static_cast<int>(sideOf(point, start, end));
}

float getLineYFromX(float x, Vec2 first, Vec2 second) {
    // The points must differ in x; a vertical line would divide by zero.
    return first.y + (x - first.x) * (second.y - first.y) / (second.x - first.x);
}

bool checkLineIntersect(Vec2 a1, Vec2 a2, Vec2 b1, Vec2 b2) {
    // The bounds are needed for segments on one line: (0, 0)-(1, 0) and (5, 0)-(6, 0) pass both
    // straddle tests although they are apart.
    return boundsOf(a1, a2).intersects(boundsOf(b1, b2)) && straddles(a1, a2, b1, b2) && straddles(b1, b2, a1, a2);
}

Corners getVertexIntRect(const Rect& rect) {
    return {rect.origin(), {rect.maxX(), rect.y}, {rect.maxX(), rect.maxY()}, {rect.x, rect.maxY()}};
}

Corners getVertexIntSprite(const Node* sprite) {
    return getVertexIntRect(getRectWithSprite(sprite));
}

bool containsPointWithRotation(const Rect& rect, Vec2 point, Vec2 center, float degrees) {
    // Turns the point back by the angle instead of turning the rectangle, so the plain test still
    // applies.
    return rect.contains(degrees == 0 ? point : getRotationPoint(point, center, -degrees));
}

bool collidingWithRotationRect(const Rect& first, float firstDegrees, Vec2 firstCenter, const Rect& second,
                               float secondDegrees, Vec2 secondCenter, float radius) {
    if (radius > 0 && getDistancePoint(firstCenter, secondCenter) > radius)
        return false;
    if (firstDegrees == 0 && secondDegrees == 0)
        return first.intersects(second);
    return edgesCross(rotatedCorners(first, firstCenter, firstDegrees),
                      rotatedCorners(second, secondCenter, secondDegrees));
}

bool collidingWithRotation(const Node* first, const Node* second, float radius) {
    // A node's position is where its anchor lies, hence the centre of rotation. Both nodes need
    // the same parent for their coordinates to be comparable.
    return collidingWithRotationRect(getRectWithSprite(first), first->getRotation(), first->getPosition(),
                                     getRectWithSprite(second), second->getRotation(), second->getPosition(), radius);
}

bool pointIsTransparent(Node* sprite, Vec2 point) {
    return snapshot(*sprite, {point.x, point.y, 1, 1}).at(0, 0).a != 0;
}

bool collidingIsTransparent(Node* first, Node* second, bool pixelTest) {
    if (!first->getBoundingBox().intersects(second->getBoundingBox()))
        return false;
    if (!pixelTest)
        return true;
    // One rectangle for both snapshots makes equal indices mean the same point. It can be empty
    // when the boxes merely touch, and then nothing is drawn.
    const Rect overlap = first->getBoundingBox().intersection(second->getBoundingBox());
    return !overlap.isEmpty() && bothShowSomewhere(snapshot(*first, overlap), snapshot(*second, overlap));
}

Image saveScreenShotRect(const Rect& area) {
    // Needs a running scene, as the pointer is dereferenced unchecked.
    return snapshot(*director().getRunningScene(), area);
}

}
