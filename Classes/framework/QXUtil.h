#pragma once

// Small utilities for sprites, numbers, text, time and geometry. None keeps any state.

#include "engine/base/Geometry.h"
#include "engine/graphics/Image.h"

#include <array>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Node;
class Sprite;
}

namespace QXUtil {

using engine::Rect;
using engine::Vec2;

// Sprites.
/// A picture of the atlases brings its own size; one from a file is cut to the sprite's.
void replaceSprite(engine::Sprite* sprite, const std::string& picture);
/// In the parent's coordinates, without rotation, and stretched about the anchor by the two factors.
Rect getRectWithSprite(const engine::Node* sprite, float factorX = 1, float factorY = 1);
/// One jump a second, for ever, from where the node is now.
void jumpInPlace(engine::Node* node, float height);
/// Pictures and sounds are named without their extension in the tables. An empty name stays empty.
std::string pictureFile(const std::string& baseName);
std::string soundFile(const std::string& baseName);
/// The picture of one digit of the game's two-digit counters.
std::string counterDigitPicture(int digit);
/// Shows a number from 0 to 99 on such a counter's two digits.
void showCounterDigits(engine::Sprite* tens, engine::Sprite* ones, int value);

// The number at the start of a text, after any blanks. One that is too large gives the nearest that fits.
/// Nothing when the text does not begin with a number; the others give 0 then.
std::optional<int> parseInt(const std::string& text);
int stoi(const std::string& text);
long stol(const std::string& text);
long long stoll(const std::string& text);

// Numbers.
/// The nearest int: for sums of stored values, which may be of any size.
int saturate(long long value);
/// Half away from zero, to that many decimals.
float round_d(float value, int digits);
/// Rounds away the last `digits` - 1 digits.
int round_n(int value, int digits);

// Text.
/// Puts the number in place of "%d", and a per cent sign in place of "%%". Safe for any line of a table.
std::string fillInNumber(const std::string& line, int number);
/// "1,234,567" for groups of 3.
std::string formatDigitGroups(long long value, int group);
std::string formatMoneyYenText(long long amount);
/// The characters of a UTF-8 text.
std::vector<std::string> separateString(const std::string& text);
int getStringLength(const std::string& text);
/// Replaces the first occurrence again and again, at most once for each character that the text had.
std::string replaceWordInString(std::string& text, const std::string& from, const std::string& to);

// Time. Seconds of the wall clock are held in 32 bits, which wrap in 2038: compare them only with `getSecondsBetween`.
int getNowTimeSec();
/// The second's 32 bits, as `getNowTimeSec` gives them.
int toSecondPattern(long long second);
/// From one second to another, in wrapping 32-bit arithmetic: negative when `to` comes first.
int getSecondsBetween(int from, int to);
std::tm getNowTime();
/// The local date as in 20261231.
int getNowDateInt();
/// "1:02:05".
std::string formatTime01(int seconds);

// Points and lines. Angles are in degrees, clockwise.
float getDistancePoint(Vec2 first, Vec2 second);
Vec2 getRotationPoint(Vec2 point, Vec2 center, float degrees);
/// `distance` is measured along the axis on which the points differ more. Zero when they differ by no more than that.
Vec2 getPointBetweenTwoPoints(Vec2 first, Vec2 second, float distance);
/// The point that lies `distance` beyond the second. Zero for a distance below 1.
Vec2 getDivideExternally(Vec2 first, Vec2 second, float distance);
/// Above 0 to the left of the line, below 0 to its right.
int judgeLineSide(Vec2 point, Vec2 start, Vec2 end);
float getLineYFromX(float x, Vec2 first, Vec2 second);
bool checkLineIntersect(Vec2 a1, Vec2 a2, Vec2 b1, Vec2 b2);

// Collisions. A radius above 0 is a quick test: things whose centres are farther apart do not collide.
using Corners = std::array<Vec2, 4>;
/// Anticlockwise from the origin.
Corners getVertexIntRect(const Rect& rect);
Corners getVertexIntSprite(const engine::Node* sprite);
bool containsPointWithRotation(const Rect& rect, Vec2 point, Vec2 center, float degrees);
/// Once either is turned, only crossing edges count.
bool collidingWithRotationRect(const Rect& first, float firstDegrees, Vec2 firstCenter, const Rect& second,
                               float secondDegrees, Vec2 secondCenter, float radius);
bool collidingWithRotation(const engine::Node* first, const engine::Node* second, float radius);

// Pixels, drawn off screen. Points are in the coordinates of the sprites' parent.
/// Despite its name, true where the sprite shows something.
bool pointIsTransparent(engine::Node* sprite, Vec2 point);
/// Whether the bounding boxes meet and, with `pixelTest`, both sprites show something at one point.
bool collidingIsTransparent(engine::Node* first, engine::Node* second, bool pixelTest);
/// That part of the running scene.
engine::Image saveScreenShotRect(const Rect& area);

}
