/*
 * Holds the longer transform work: the inverse, and the upright box around a transformed
 * rectangle.
 */
#include "engine/base/Geometry.h"

#include <limits>

namespace engine {

Transform Transform::inverse() const {
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (determinant == 0)
        return {{}, {}, {std::numeric_limits<float>::max(), std::numeric_limits<float>::max()}};
    Transform result{Vec2{yAxis.y, -xAxis.y} * (1 / determinant), Vec2{-yAxis.x, xAxis.x} * (1 / determinant), {}};
    // Sends the old origin back to zero: scale 2 with origin (10, 0) gives scale 0.5 with origin
    // (-5, 0).
    result.origin = result.applyToVector(origin) * -1;
    return result;
}

Rect Transform::boundsOf(const Rect& rect) const {
    const Vec2 corner = apply(rect.origin());
    const Vec2 across = xAxis * rect.width;
    const Vec2 up = yAxis * rect.height;
    // Sides that point left or down pull the corner with them.
    return {corner.x + std::min(across.x, 0.0F) + std::min(up.x, 0.0F),
            corner.y + std::min(across.y, 0.0F) + std::min(up.y, 0.0F), std::abs(across.x) + std::abs(up.x),
            std::abs(across.y) + std::abs(up.y)};
}

}
