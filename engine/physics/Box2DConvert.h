#pragma once

#include "engine/core/Vec2.h"

#include <box2d/b2_math.h>

#include <cmath>

namespace engine {

// Conversions at the Box2D boundary: the engine speaks degrees, Box2D radians.
inline b2Vec2 ToB2(Vec2 v) { return {v.x, v.y}; }
inline Vec2 FromB2(const b2Vec2& v) { return {v.x, v.y}; }
inline float DegToRad(float degrees) { return degrees * kDegToRad; }
inline float RadToDeg(float radians) { return radians * kRadToDeg; }
inline bool IsFinite(float f) { return std::isfinite(f); }
inline bool IsFinite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

}  // namespace engine
