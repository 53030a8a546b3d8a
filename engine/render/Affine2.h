#pragma once

#include "engine/core/Transform.h"
#include "engine/core/Vec2.h"

#include <cmath>

namespace engine {

/// A 2D affine map p' = M p + t: local units to world units, world to screen pixels, or both.
struct Affine2 {
    float m00 = 1, m01 = 0, m10 = 0, m11 = 1;
    float tx = 0, ty = 0;

    Vec2 Apply(Vec2 p) const { return {m00 * p.x + m01 * p.y + tx, m10 * p.x + m11 * p.y + ty}; }
    /// this after `inner`: (a * b).Apply(p) == a.Apply(b.Apply(p)).
    Affine2 operator*(const Affine2& b) const {
        return {m00 * b.m00 + m01 * b.m10, m00 * b.m01 + m01 * b.m11,
                m10 * b.m00 + m11 * b.m10, m10 * b.m01 + m11 * b.m11,
                m00 * b.tx + m01 * b.ty + tx, m10 * b.tx + m11 * b.ty + ty};
    }
    /// How much lengths grow on average (the square root of the area factor).
    float LengthScale() const { return std::sqrt(std::fabs(m00 * m11 - m01 * m10)); }

    static Affine2 Scale(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
    /// The transform's local-to-world map, exactly as Transform::TransformPoint computes it.
    static Affine2 LocalToWorld(const Transform& t) {
        const Vec2 o = t.TransformPoint({0, 0});
        const Vec2 x = t.TransformPoint({1, 0}) - o;
        const Vec2 y = t.TransformPoint({0, 1}) - o;
        return {x.x, y.x, x.y, y.y, o.x, o.y};
    }
};

}  // namespace engine
