/*
 * Turns shapes into coloured triangles for SDL. Each fill or stroke builds a local Batch, adds
 * vertices and index triples to it, and ends in Batch::Draw, which either records the batch into
 * the DrawList or renders it at once. Polygons pass through Triangulate and then FillTriangles, so
 * a caller that keeps the indices can skip the costly first step. Textures bypass the batch but
 * make the same choice between recording and drawing.
 */
#include "engine/render/Painter.h"

#include "engine/render/DrawList.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

SDL_Color ToSdl(Color c) {
    // fmax returns the other operand for a NaN, so such a channel becomes 0 and lround never sees
    // it. Values are clamped before scaling: 0.5 gives 127.5, which rounds to 128, and 1.7 gives
    // 255.
    auto channel = [](float v) { return static_cast<Uint8>(std::lround(std::fmin(std::fmax(v, 0.0f), 1.0f) * 255.0f)); };
    return SDL_Color{channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

// Twice the signed area of triangle o, a, b; zero when the three are in line. The points (0, 0),
// (1, 0), (0, 1) give 1, and swapping the last two gives -1.
float Cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    const float d1 = Cross(a, b, p), d2 = Cross(b, c, p), d3 = Cross(c, a, p);
    const bool hasNeg = d1 < 0 || d2 < 0 || d3 < 0;
    const bool hasPos = d1 > 0 || d2 > 0 || d3 > 0;
    // Mixed signs mean p is outside. A zero counts for neither side, so a point on an edge counts
    // as inside, and the test works for both windings.
    return !(hasNeg && hasPos);
}

/// Vertices and indices of one colour, sent to SDL in a single call.
class Batch {
public:
    explicit Batch(Color color) : color_(ToSdl(color)) {}

    int Add(Vec2 p) {
        verts_.push_back(SDL_Vertex{SDL_FPoint{p.x, p.y}, color_, SDL_FPoint{0, 0}});
        return static_cast<int>(verts_.size()) - 1;
    }
    void Triangle(int a, int b, int c) { indices_.insert(indices_.end(), {a, b, c}); }
    // The corners must go round the shape in order, because the two triangles share the diagonal
    // from a to c.
    void Quad(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
        const int i = Add(a), j = Add(b), k = Add(c), l = Add(d);
        Triangle(i, j, k);
        Triangle(i, k, l);
    }
    void Disc(Vec2 centre, float radius) {
        const int segments = Painter::CircleSegments(radius);
        const int c = Add(centre);
        for (int i = 0; i < segments; ++i) {
            const float a = 2.0f * 3.14159265f * static_cast<float>(i) / static_cast<float>(segments);
            Add({centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)});
            // The rim vertices follow the centre, and the modulo closes the fan: with 12 segments,
            // i = 11 gives c, c + 12, c + 1.
            Triangle(c, c + 1 + i, c + 1 + (i + 1) % segments);
        }
    }
    void Draw(SDL_Renderer* r, DrawList* record) const {
        if (!r || indices_.empty() || color_.a == 0) return;
        // An opaque colour replaces what is under it, so blending would change nothing but
        // the cost (SDL's software renderer blends each triangle through a scratch picture).
        const SDL_BlendMode blend = color_.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
        if (record) {
            record->AddGeometry(blend, verts_, indices_);
            return;
        }
        SDL_SetRenderDrawBlendMode(r, blend);
        SDL_RenderGeometry(r, nullptr, verts_.data(), static_cast<int>(verts_.size()), indices_.data(),
                           static_cast<int>(indices_.size()));
    }

private:
    SDL_Color color_;
    std::vector<SDL_Vertex> verts_;
    std::vector<int> indices_;
};

}  // namespace

std::vector<int> Painter::Triangulate(std::span<const Vec2> pts) {
    std::vector<int> out;
    const int n = static_cast<int>(pts.size());
    if (n < 3) return out;
    double area = 0;
    for (int i = 0; i < n; ++i) {
        const Vec2 a = pts[static_cast<size_t>(i)], b = pts[static_cast<size_t>((i + 1) % n)];
        area += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
    }
    // The shoelace sum is twice the signed area. Multiplying each corner's cross product by its
    // sign makes convex corners positive for either winding.
    const float sign = area >= 0 ? 1.0f : -1.0f;
    std::vector<int> idx(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) idx[static_cast<size_t>(i)] = i;
    int guard = 0;
    // Each pass clips one ear or leaves the loop, so n points yield at most n - 2 triangles,
    // counting the last one added below.
    while (idx.size() > 3 && guard++ < n * n) {
        bool clipped = false;
        const size_t m = idx.size();
        for (size_t i = 0; i < m; ++i) {
            const int ia = idx[(i + m - 1) % m], ib = idx[i], ic = idx[(i + 1) % m];
            const Vec2 a = pts[static_cast<size_t>(ia)], b = pts[static_cast<size_t>(ib)], c = pts[static_cast<size_t>(ic)];
            if (Cross(a, b, c) * sign <= 0) continue;  // reflex corner
            bool empty = true;
            for (size_t j = 0; j < m && empty; ++j) {
                const int k = idx[j];
                if (k == ia || k == ib || k == ic) continue;
                empty = !InTriangle(pts[static_cast<size_t>(k)], a, b, c);
            }
            if (!empty) continue;
            out.insert(out.end(), {ia, ib, ic});
            // Erasing makes the ear's two neighbours adjacent. The scan must restart afterwards,
            // since m and the positions in idx are out of date.
            idx.erase(idx.begin() + static_cast<long>(i));
            clipped = true;
            break;
        }
        if (!clipped) break;  // degenerate input: draw what was found
    }
    // Three corners left form the final triangle. After an early break more than three remain, and
    // nothing is added for them.
    if (idx.size() == 3) out.insert(out.end(), {idx[0], idx[1], idx[2]});
    return out;
}



int Painter::CircleSegments(float radiusPixels) {
    // A radius of 50 pixels gives 40 segments; radii under 15 get 12, and those from 120 up get
    // 96.
    return std::clamp(static_cast<int>(radiusPixels * 0.8f), 12, 96);
}

void Painter::FillTriangles(std::span<const Vec2> points, std::span<const int> indices, Color color) {
    if (!renderer_) return;
    Batch batch(color);
    // All points go in first and in order, so an index into points is also the index of its vertex
    // in the batch.
    for (const Vec2& p : points) batch.Add(p);
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const int a = indices[i], b = indices[i + 1], c = indices[i + 2];
        const int n = static_cast<int>(points.size());
        if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) continue;  // SDL would refuse the lot
        batch.Triangle(a, b, c);
    }
    batch.Draw(renderer_, record_);
}

void Painter::FillPolygon(std::span<const Vec2> points, Color color) {
    if (!renderer_) return;
    FillTriangles(points, Triangulate(points), color);
}

void Painter::FillCircle(Vec2 centre, float radius, Color color) {
    if (!renderer_ || radius <= 0) return;
    Batch batch(color);
    batch.Disc(centre, radius);
    batch.Draw(renderer_, record_);
}

void Painter::StrokePolyline(std::span<const Vec2> points, float width, Color color, bool closed) {
    const size_t n = points.size();
    if (!renderer_ || n < 2 || width <= 0) return;
    const size_t segments = closed ? n : n - 1;
    const float h = width * 0.5f;
    const bool roundJoints = width > 2.5f;
    Batch batch(color);
    for (size_t i = 0; i < segments; ++i) {
        const Vec2 a = points[i], b = points[(i + 1) % n];
        const Vec2 d = b - a;
        const float len = d.Length();
        // Repeated points have no direction, and dividing by their zero length would spoil the
        // vertices.
        if (len <= 0) continue;
        // The segment's direction turned by a quarter and scaled to half the width: d = (3, 4)
        // with width 10 gives (-4, 3).
        const Vec2 nrm{-d.y / len * h, d.x / len * h};
        batch.Quad(a + nrm, b + nrm, b - nrm, a - nrm);
        // The disc fills the wedge between two segments that meet at b. The last point of an open
        // line gets none, so its ends stay flat.
        if (roundJoints && (closed || i + 1 < segments)) batch.Disc(b, h);
    }
    batch.Draw(renderer_, record_);
}

void Painter::FillRect(Vec2 topLeft, Vec2 size, Color color) {
    if (!renderer_) return;
    Batch batch(color);
    batch.Quad(topLeft, {topLeft.x + size.x, topLeft.y}, topLeft + size, {topLeft.x, topLeft.y + size.y});
    batch.Draw(renderer_, record_);
}

void Painter::CopyTexture(SDL_Texture* texture, Vec2 topLeft, Vec2 size) {
    if (!renderer_ || !texture) return;
    const SDL_FRect dst{topLeft.x, topLeft.y, size.x, size.y};
    if (record_) record_->AddCopy(texture, dst);
    else SDL_RenderCopyF(renderer_, texture, nullptr, &dst);
}

}  // namespace engine
