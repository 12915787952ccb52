/*
 * Defines small value types that build on each other: a rectangle yields points and sizes, and a
 * transform consists of three vectors. Comparisons are exact, without tolerance for rounding.
 * Rectangles are upright, so a turned one can only be described by its bounds.
 */
#pragma once

// Points, sizes, rectangles and affine transforms. In the scene y points up.

#include <algorithm>
#include <cmath>

namespace engine {

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr bool operator==(const Vec2&) const = default;
    // hypot avoids the overflow that squaring large parts could cause.
    float length() const { return std::hypot(x, y); }
};

/// The usual anchors, as fractions of a node's size.
namespace anchor {
constexpr Vec2 CENTER{0.5F, 0.5F};
constexpr Vec2 LEFT{0, 0.5F};
constexpr Vec2 RIGHT{1, 0.5F};
constexpr Vec2 TOP{0.5F, 1};
constexpr Vec2 TOP_RIGHT{1, 1};
constexpr Vec2 BOTTOM{0.5F, 0};
constexpr Vec2 BOTTOM_LEFT{0, 0};
constexpr Vec2 BOTTOM_RIGHT{1, 0};
}

struct Size {
    float width = 0;
    float height = 0;

    constexpr Vec2 center() const { return {width / 2, height / 2}; }
    constexpr bool operator==(const Size&) const = default;
};

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static constexpr Rect of(Size size) { return {0, 0, size.width, size.height}; }

    constexpr Vec2 origin() const { return {x, y}; }
    constexpr Size size() const { return {width, height}; }
    constexpr Vec2 center() const { return origin() + size().center(); }
    constexpr float maxX() const { return x + width; }
    constexpr float maxY() const { return y + height; }
    // A negative width or height counts as empty too.
    constexpr bool isEmpty() const { return width <= 0 || height <= 0; }
    constexpr bool operator==(const Rect&) const = default;

    /// Edges count as inside, here and in `intersects`.
    constexpr bool contains(Vec2 point) const {
        return point.x >= x && point.x <= maxX() && point.y >= y && point.y <= maxY();
    }
    // Two opposite corners are enough, because both rectangles are upright.
    constexpr bool contains(const Rect& other) const {
        return contains(other.origin()) && contains(Vec2{other.maxX(), other.maxY()});
    }
    constexpr bool intersects(const Rect& other) const {
        return x <= other.maxX() && other.x <= maxX() && y <= other.maxY() && other.y <= maxY();
    }
    // Rectangles that lie apart give a size of zero, never a negative one. Those that only share
    // an edge intersect, yet their intersection is empty.
    constexpr Rect intersection(const Rect& other) const {
        const float left = std::max(x, other.x);
        const float bottom = std::max(y, other.y);
        return {left, bottom, std::max(0.0F, std::min(maxX(), other.maxX()) - left),
                std::max(0.0F, std::min(maxY(), other.maxY()) - bottom)};
    }
};

/// Where a coordinate system's unit axes and origin lie in another.
struct Transform {
    // The defaults make the identity, which leaves points where they are.
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    // For directions and distances, which moving the origin must not change; `apply` is for
    // positions.
    constexpr Vec2 applyToVector(Vec2 vector) const { return xAxis * vector.x + yAxis * vector.y; }
    constexpr Vec2 apply(Vec2 point) const { return applyToVector(point) + origin; }
    // True for moves, scales and flips. A quarter turn gives false, although it keeps rectangles
    // upright.
    constexpr bool isAxisAligned() const { return xAxis.y == 0 && yAxis.x == 0; }

    /// First `inner`, then this.
    constexpr Transform operator*(const Transform& inner) const {
        // The axes are directions and the origin is a position, hence the two functions. If this
        // doubles and moves by 10, and `inner` moves by 3, the origin lands at 3 * 2 + 10 = 16.
        return {applyToVector(inner.xAxis), applyToVector(inner.yAxis), apply(inner.origin)};
    }

    /// A transform that flattens the plane has no inverse: it then gives points that no rectangle contains.
    Transform inverse() const;
    // The smallest upright rectangle around the transformed one. Once turned by an odd angle, it
    // is larger than the shape inside.
    Rect boundsOf(const Rect& rect) const;
};

constexpr float toRadians(float degrees) {
    constexpr float RADIANS_PER_DEGREE = 0.017453292F;
    return degrees * RADIANS_PER_DEGREE;
}

}
