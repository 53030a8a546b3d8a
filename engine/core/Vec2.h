/*
 * Small float vector arithmetic, passed by value, with degree-based rotation and clamped
 * interpolation. The plain operators are constexpr; those needing a square root or trigonometry
 * run through the maths library. Nothing here checks for zero divisors or non-finite input.
 */
#pragma once

#include <cmath>

namespace engine {

/// A 2D vector in world units (or screen pixels where a UI call says so).
struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    // Dividing by zero gives infinities or NaN, so callers test the divisor first.
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
    Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
    // Exact comparison without tolerance; results of rotation rarely compare equal to round
    // numbers.
    constexpr bool operator==(const Vec2&) const = default;

    float Length() const { return std::sqrt(x * x + y * y); }
    static constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
    /// Rotates by an angle in degrees, counter-clockwise.
    Vec2 Rotated(float degrees) const;
};

constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;
constexpr float kRadToDeg = 180.0f / 3.14159265358979323846f;

// Both result components use the original x and y. (1, 0) turned by 90 gives about (0, 1), with a
// tiny rounding remainder in x.
inline Vec2 Vec2::Rotated(float degrees) const {
    const float r = degrees * kDegToRad;
    const float c = std::cos(r), s = std::sin(r);
    return {x * c - y * s, x * s + y * c};
}

/// Linear interpolation with t clamped to [0, 1].
inline float Lerp(float a, float b, float t) {
    // Values outside the range stick to an end: Lerp(10, 20, 3) gives 20, while t = 0.25 gives
    // 12.5.
    t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    return a + (b - a) * t;
}

inline Vec2 Lerp(Vec2 a, Vec2 b, float t) { return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t)}; }

}  // namespace engine
