#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vec2.h"

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>
#include <vector>

namespace engine {

class Painter;
struct Affine2;

/// A vector drawing in local world units (y up), read from data: polygons, circles, strokes
/// and rectangles drawn in file order. Polygons are triangulated once, when read.
///
///     {"shapes": [
///       {"type": "polygon", "points": [[x, y], ...], "color": "#rrggbbaa"},
///       {"type": "circle", "center": [x, y], "radius": r, "color": ...},
///       {"type": "stroke", "points": [...], "width": w, "color": ..., "closed": false},
///       {"type": "rect", "center": [x, y], "size": [w, h], "round": r, "color": ...}]}
///
/// Colours are "#rrggbb[aa]" or [r, g, b, a] in 0..1; "round" (corner radius) is optional.
class Picture {
public:
    /// Reads a picture; on any bad shape returns nothing and says which and why in `error`.
    static std::optional<Picture> FromJson(const nlohmann::json& doc, std::string& error);

    /// Draws with every colour multiplied by `tint`; screenFromLocal maps local units to pixels
    /// (a mirrored map is fine).
    void Draw(Painter& painter, const Affine2& screenFromLocal, Color tint) const;

    bool Empty() const { return shapes_.empty(); }

private:
    struct Shape {
        enum class Kind { Fill, Circle, Stroke } kind = Kind::Fill;
        std::vector<Vec2> points;  // Fill, Stroke
        std::vector<int> triangles;  // Fill
        Vec2 center{};             // Circle
        float radius = 0;          // Circle
        float width = 0;           // Stroke, world units
        bool closed = false;       // Stroke
        Color color;
    };
    static bool ReadShape(const nlohmann::json& node, Shape& out, std::string& error);

    std::vector<Shape> shapes_;
};

}  // namespace engine
