/*
 * Reads JSON shapes into records and paints them. FromJson passes each list entry to ReadShape,
 * which checks its fields in turn, turns rects into polygon outlines and triangulates every fill.
 * The first failure stops the reading and leaves its text in the error string, which gains context
 * on the way up. Draw walks the shapes in order, maps their points to pixels and hands them to the
 * painter; the stored triangles are indices, so they serve under whatever map is given.
 */
#include "engine/render/Picture.h"

#include "engine/io/FieldReader.h"
#include "engine/render/Affine2.h"
#include "engine/render/Painter.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace engine {

namespace {

using nlohmann::json;

// Points are appended to `out` without clearing it, so it should start empty. After a failure it
// may hold the points read so far; FromJson then drops the whole shape.
bool ReadPoints(const json& node, std::vector<Vec2>& out, size_t minCount, std::string& error) {
    auto it = node.find("points");
    if (it == node.end() || !it->is_array() || it->size() < minCount) {
        error = "\"points\" must be a list of at least " + std::to_string(minCount) + " [x, y]";
        return false;
    }
    for (const json& p : *it) {
        Vec2 v;
        if (!FieldReader::ReadVec2(p, v, error)) return false;
        out.push_back(v);
    }
    return true;
}

bool ReadVec2At(const json& node, const char* key, Vec2& out, std::string& error) {
    auto it = node.find(key);
    if (it == node.end()) {
        error = std::string("\"") + key + "\" is missing";
        return false;
    }
    if (!FieldReader::ReadVec2(*it, out, error)) {
        // The reader's message knows nothing of the key, so the key is put in front of it here.
        error = std::string("\"") + key + "\": " + error;
        return false;
    }
    return true;
}

/// An optional number, at least `min`; `out` keeps its default when the key is absent.
bool ReadFloatAt(const json& node, const char* key, float& out, double min, bool required, std::string& error) {
    auto it = node.find(key);
    if (it == node.end()) {
        if (required) error = std::string("\"") + key + "\" is missing";
        // An absent optional key counts as success and leaves the error text alone.
        return !required;
    }
    if (!FieldReader::ReadFloat(*it, out, min, 1.0e6, error)) {
        error = std::string("\"") + key + "\": " + error;
        return false;
    }
    return true;
}

/// Corners of a rectangle, each corner rounded by an arc of `round` when above zero.
std::vector<Vec2> RectOutline(Vec2 center, Vec2 size, float round) {
    const float hx = size.x * 0.5f, hy = size.y * 0.5f;
    // The radius is held to half the shorter side, or the arc centres would cross over: size (4,
    // 2) with round 3 gets a radius of 1, making both short ends half circles.
    round = std::fmin(round, std::fmin(hx, hy));
    if (round <= 0) return {{center.x - hx, center.y - hy}, {center.x + hx, center.y - hy},
                            {center.x + hx, center.y + hy}, {center.x - hx, center.y + hy}};
    constexpr int kArcSteps = 6;
    // Arc centres relative to the rectangle's centre, listed in the order the angle sweeps the
    // quadrants: entry 0 serves 0 to 90 degrees, entry 1 serves 90 to 180. Reordering them would
    // cross the outline.
    const Vec2 corners[4] = {{hx - round, hy - round}, {-(hx - round), hy - round},
                             {-(hx - round), -(hy - round)}, {hx - round, -(hy - round)}};
    std::vector<Vec2> out;
    for (int c = 0; c < 4; ++c)
        for (int s = 0; s <= kArcSteps; ++s) {
            // Corner c = 1 at step s = 3 is 90 + 45 = 135 degrees. Steps 0 and 6 are both
            // included, giving 7 points a corner and 28 in all; the straight sides come from
            // joining one arc's end to the next one's start.
            const float a = (90.0f * static_cast<float>(c) + 90.0f * static_cast<float>(s) / kArcSteps) * kDegToRad;
            out.push_back(center + corners[c] + Vec2{std::cos(a), std::sin(a)} * round);
        }
    return out;
}

}  // namespace

bool Picture::ReadShape(const json& node, Shape& out, std::string& error) {
    if (!node.is_object()) {
        error = "must be an object";
        return false;
    }
    auto type = node.find("type");
    if (type == node.end() || !type->is_string()) {
        error = "\"type\" must be polygon, circle, stroke or rect";
        return false;
    }
    auto color = node.find("color");
    if (color == node.end() || !FieldReader::ReadColor(*color, out.color, error)) {
        // The colour reader runs only when the key exists, so for a missing key the message is
        // supplied here.
        error = "\"color\": " + (color == node.end() ? std::string("is missing") : error);
        return false;
    }
    const std::string kind = type->get<std::string>();
    if (kind == "polygon") {
        out.kind = Shape::Kind::Fill;
        if (!ReadPoints(node, out.points, 3, error)) return false;
    } else if (kind == "rect") {
        out.kind = Shape::Kind::Fill;
        Vec2 center, size;
        float round = 0;
        if (!ReadVec2At(node, "center", center, error) || !ReadVec2At(node, "size", size, error) ||
            !ReadFloatAt(node, "round", round, 0.0, false, error))
            return false;
        if (size.x <= 0 || size.y <= 0) {
            error = "\"size\" must be positive";
            return false;
        }
        // From here on a rect is an ordinary polygon; Draw has no case for it.
        out.points = RectOutline(center, size, round);
    } else if (kind == "circle") {
        out.kind = Shape::Kind::Circle;
        if (!ReadVec2At(node, "center", out.center, error) ||
            !ReadFloatAt(node, "radius", out.radius, 0.0, true, error))
            return false;
    } else if (kind == "stroke") {
        out.kind = Shape::Kind::Stroke;
        if (!ReadPoints(node, out.points, 2, error) || !ReadFloatAt(node, "width", out.width, 0.0, true, error))
            return false;
        // The key may be left out, which keeps the line open, but when present it must be a JSON
        // boolean: 1 or "true" is refused.
        if (auto c = node.find("closed"); c != node.end()) {
            if (!c->is_boolean()) {
                error = "\"closed\" must be true or false";
                return false;
            }
            out.closed = c->get<bool>();
        }
    } else {
        error = "unknown type \"" + kind + "\"";
        return false;
    }
    // Polygons and rects both arrive here as fills, once their points are final. The indices refer
    // to positions in out.points, so changing that list later would call for a new triangulation.
    if (out.kind == Shape::Kind::Fill) out.triangles = Painter::Triangulate(out.points);
    return true;
}

std::optional<Picture> Picture::FromJson(const json& doc, std::string& error) {
    auto shapes = doc.is_object() ? doc.find("shapes") : doc.end();
    if (!doc.is_object() || shapes == doc.end() || !shapes->is_array()) {
        error = "needs a \"shapes\" list";
        return std::nullopt;
    }
    Picture picture;
    for (size_t i = 0; i < shapes->size(); ++i) {
        Shape shape;
        if (!ReadShape((*shapes)[i], shape, error)) {
            // Shapes are numbered from 0, so a third shape without a colour reports: shape 2:
            // "color": is missing. One bad shape rejects the whole picture, including those
            // already read.
            error = "shape " + std::to_string(i) + ": " + error;
            return std::nullopt;
        }
        picture.shapes_.push_back(std::move(shape));
    }
    return picture;
}

void Picture::Draw(Painter& painter, const Affine2& screenFromLocal, Color tint) const {
    // One buffer serves all shapes; clearing it keeps its memory for the next one.
    std::vector<Vec2> screen;
    for (const Shape& s : shapes_) {
        const Color color = s.color * tint;
        // The test comes after the tint, so a tint with zero alpha skips the mapping work for
        // every shape.
        if (color.a <= 0) continue;
        screen.clear();
        switch (s.kind) {
            case Shape::Kind::Fill:
                // Mapped in stored order, so the triangle indices made at reading still match.
                for (const Vec2& p : s.points) screen.push_back(screenFromLocal.Apply(p));
                painter.FillTriangles(screen, s.triangles, color);
                break;
            case Shape::Kind::Circle: {
                // Made in local units, so a squashed or mirrored map still draws it right.
                const int segments = Painter::CircleSegments(s.radius * screenFromLocal.LengthScale());
                std::vector<int> fan;
                screen.push_back(screenFromLocal.Apply(s.center));
                for (int i = 0; i < segments; ++i) {
                    const float a = 2.0f * 3.14159265f * static_cast<float>(i) / static_cast<float>(segments);
                    screen.push_back(screenFromLocal.Apply(s.center + Vec2{std::cos(a), std::sin(a)} * s.radius));
                    // Vertex 0 is the centre and the rim starts at 1; the modulo brings the last
                    // triangle back to vertex 1.
                    fan.insert(fan.end(), {0, 1 + i, 1 + (i + 1) % segments});
                }
                painter.FillTriangles(screen, fan, color);
                break;
            }
            case Shape::Kind::Stroke:
                for (const Vec2& p : s.points) screen.push_back(screenFromLocal.Apply(p));
                // Only the points go through the full map. The width takes a single scale factor,
                // so a line has the same thickness in every direction even when the map squashes
                // the drawing.
                painter.StrokePolyline(screen, s.width * screenFromLocal.LengthScale(), color, s.closed);
                break;
        }
    }
}

}  // namespace engine
