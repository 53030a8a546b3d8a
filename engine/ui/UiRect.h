#pragma once

#include "engine/core/Vec2.h"

namespace engine {

/// An axis-aligned rectangle: in screen pixels (origin top-left, y down) where a call says
/// "screen", in canvas reference pixels (origin bottom-left, y up) where it says "reference".
struct UiRect {
    float x = 0.0f, y = 0.0f, w = 0.0f, h = 0.0f;

    Vec2 Min() const { return {x, y}; }
    Vec2 Size() const { return {w, h}; }
    Vec2 Centre() const { return {x + w * 0.5f, y + h * 0.5f}; }
    /// Edges on the low side count as inside, on the high side not, so two rects that touch
    /// never both take a point.
    bool Contains(Vec2 p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
};

}  // namespace engine
