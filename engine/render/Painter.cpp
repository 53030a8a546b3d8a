#include "engine/render/Painter.h"

#include <SDL.h>

#include <cmath>
#include <vector>

namespace engine {

namespace {

SDL_Color ToSdl(Color c) {
    auto channel = [](float v) { return static_cast<Uint8>(std::lround(std::fmin(std::fmax(v, 0.0f), 1.0f) * 255.0f)); };
    return SDL_Color{channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

float Cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    const float d1 = Cross(a, b, p), d2 = Cross(b, c, p), d3 = Cross(c, a, p);
    const bool hasNeg = d1 < 0 || d2 < 0 || d3 < 0;
    const bool hasPos = d1 > 0 || d2 > 0 || d3 > 0;
    return !(hasNeg && hasPos);
}

/// Ear clipping: triangle indices for a simple polygon of either winding.
std::vector<int> Triangulate(std::span<const Vec2> pts) {
    std::vector<int> out;
    const int n = static_cast<int>(pts.size());
    if (n < 3) return out;
    double area = 0;
    for (int i = 0; i < n; ++i) {
        const Vec2 a = pts[static_cast<size_t>(i)], b = pts[static_cast<size_t>((i + 1) % n)];
        area += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
    }
    const float sign = area >= 0 ? 1.0f : -1.0f;
    std::vector<int> idx(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) idx[static_cast<size_t>(i)] = i;
    int guard = 0;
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
            idx.erase(idx.begin() + static_cast<long>(i));
            clipped = true;
            break;
        }
        if (!clipped) break;  // degenerate input: draw what was found
    }
    if (idx.size() == 3) out.insert(out.end(), {idx[0], idx[1], idx[2]});
    return out;
}

void Render(SDL_Renderer* r, std::span<const Vec2> pts, const std::vector<int>& indices, Color color) {
    if (!r || indices.empty()) return;
    const SDL_Color c = ToSdl(color);
    std::vector<SDL_Vertex> verts;
    verts.reserve(pts.size());
    for (const Vec2& p : pts) verts.push_back(SDL_Vertex{SDL_FPoint{p.x, p.y}, c, SDL_FPoint{0, 0}});
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(r, nullptr, verts.data(), static_cast<int>(verts.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

}  // namespace

void Painter::FillPolygon(std::span<const Vec2> points, Color color) { Render(renderer_, points, Triangulate(points), color); }

void Painter::FillCircle(Vec2 centre, float radius, Color color) {
    if (radius <= 0) return;
    const int segments = std::max(12, std::min(96, static_cast<int>(radius * 0.8f)));
    std::vector<Vec2> pts;
    pts.reserve(static_cast<size_t>(segments) + 1);
    pts.push_back(centre);
    std::vector<int> indices;
    for (int i = 0; i < segments; ++i) {
        const float a = 2.0f * 3.14159265f * static_cast<float>(i) / static_cast<float>(segments);
        pts.push_back({centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)});
        indices.insert(indices.end(), {0, 1 + i, 1 + (i + 1) % segments});
    }
    Render(renderer_, pts, indices, color);
}

void Painter::StrokePolyline(std::span<const Vec2> points, float width, Color color, bool closed) {
    const size_t n = points.size();
    if (n < 2 || width <= 0) return;
    const size_t segments = closed ? n : n - 1;
    std::vector<Vec2> quad(4);
    const float h = width * 0.5f;
    for (size_t i = 0; i < segments; ++i) {
        const Vec2 a = points[i], b = points[(i + 1) % n];
        const Vec2 d = b - a;
        const float len = d.Length();
        if (len <= 0) continue;
        const Vec2 nrm{-d.y / len * h, d.x / len * h};
        quad = {a + nrm, b + nrm, b - nrm, a - nrm};
        Render(renderer_, quad, {0, 1, 2, 0, 2, 3}, color);
        if (width > 2.5f) FillCircle(b, h, color);  // round joints
    }
}

void Painter::FillRect(Vec2 topLeft, Vec2 size, Color color) {
    const Vec2 pts[4] = {topLeft, {topLeft.x + size.x, topLeft.y}, topLeft + size, {topLeft.x, topLeft.y + size.y}};
    Render(renderer_, pts, {0, 1, 2, 0, 2, 3}, color);
}

}  // namespace engine
