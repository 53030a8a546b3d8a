#include "engine/render/SoftwareTriangles.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>

namespace engine {

namespace {

struct Point {
    int x, y;  // half pixels, as SDL's fixed point (one fraction bit)
};

int64_t Cross(Point a, Point b, int64_t cx, int64_t cy) {
    return int64_t{b.x - a.x} * (cy - a.y) - int64_t{b.y - a.y} * (cx - a.x);
}

bool IsTopLeft(Point a, Point b, bool clockwise) {
    if (clockwise) return (a.y == b.y && a.x < b.x) || b.y < a.y;
    return (a.y == b.y && b.x < a.x) || a.y < b.y;
}

// floor(n / d) and ceil(n / d) for d > 0.
int64_t FloorDiv(int64_t n, int64_t d) { return n >= 0 ? n / d : -((-n + d - 1) / d); }
int64_t CeilDiv(int64_t n, int64_t d) { return -FloorDiv(-n, d); }

Point ToFixed(const SDL_Vertex& v) {
    // The software renderer truncates to whole pixels, then shifts in the fraction bit.
    return {static_cast<int>(v.position.x) * 2, static_cast<int>(v.position.y) * 2};
}

void FillTriangle(SDL_Surface* s, const SDL_Rect& clip, Point d0, Point d1, Point d2, Uint32 pixel) {
    int64_t area = Cross(d0, d1, d2.x, d2.y);
    if (area == 0) return;
    const int minX = std::min({d0.x, d1.x, d2.x}), maxX = std::max({d0.x, d1.x, d2.x});
    const int minY = std::min({d0.y, d1.y, d2.y}), maxY = std::max({d0.y, d1.y, d2.y});
    // SDL's bounding rect: the minimum shifted back (rounding down), the size shifted back.
    SDL_Rect box{minX >> 1, minY >> 1, (maxX - minX) >> 1, (maxY - minY) >> 1};
    const SDL_Rect whole{0, 0, s->w, s->h};
    SDL_Rect inPicture, r;
    if (!SDL_IntersectRect(&box, &whole, &inPicture) || !SDL_IntersectRect(&inPicture, &clip, &r)) return;
    const bool clockwise = area > 0;
    const int64_t sign = clockwise ? 1 : -1;
    // Edge functions w0 (d1 d2), w1 (d2 d0), w2 (d0 d1): their steps per pixel in x and y.
    const int64_t dx[3] = {sign * 2 * (d1.y - d2.y), sign * 2 * (d2.y - d0.y), sign * 2 * (d0.y - d1.y)};
    const int64_t dy[3] = {sign * 2 * (d2.x - d1.x), sign * 2 * (d0.x - d2.x), sign * 2 * (d1.x - d0.x)};
    const int64_t px = int64_t{r.x} * 2 + 1, py = int64_t{r.y} * 2 + 1;  // the first pixel's centre
    int64_t row[3] = {sign * Cross(d1, d2, px, py), sign * Cross(d2, d0, px, py), sign * Cross(d0, d1, px, py)};
    const int64_t bias[3] = {IsTopLeft(d1, d2, clockwise) ? 0 : -1, IsTopLeft(d2, d0, clockwise) ? 0 : -1,
                             IsTopLeft(d0, d1, clockwise) ? 0 : -1};
    for (int y = 0; y < r.h; ++y) {
        // The pixels x of this row with row[i] + bias[i] + x * dx[i] >= 0 for every edge.
        int64_t first = 0, last = r.w - 1;
        for (int i = 0; i < 3 && first <= last; ++i) {
            const int64_t c = row[i] + bias[i];
            if (dx[i] > 0) first = std::max(first, CeilDiv(-c, dx[i]));
            else if (dx[i] < 0) last = std::min(last, FloorDiv(c, -dx[i]));
            else if (c < 0) last = -1;
        }
        if (first <= last) {
            auto* line = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + (r.y + y) * s->pitch) + r.x;
            std::fill(line + first, line + last + 1, pixel);
        }
        for (int i = 0; i < 3; ++i) row[i] += dy[i];
    }
}

// SDL's software renderer takes two consecutive triangles sharing two vertices for a rect
// when the second holds the top-left and bottom-right corners and both others make right
// angles with them; it fills that rect instead (which for an opaque colour writes it).
bool SeenAsRect(const SDL_Vertex* v, const int* prev, const int* cur, SDL_FRect& rect) {
    int shared = 0;
    for (int j = 0; j < 3; ++j) shared += prev[j] == cur[0] || prev[j] == cur[1] || prev[j] == cur[2];
    if (shared != 2) return false;
    const auto X = [&](int k) { return v[k].position.x; };
    const auto Y = [&](int k) { return v[k].position.y; };
    const int k0 = cur[0], k1 = cur[1], k2 = cur[2];
    int a, b;
    if (X(k0) <= X(k1) && Y(k0) <= Y(k1)) a = X(k0) <= X(k2) && Y(k0) <= Y(k2) ? k0 : k2;
    else a = X(k1) <= X(k2) && Y(k1) <= Y(k2) ? k1 : k2;
    if (X(k0) >= X(k1) && Y(k0) >= Y(k1)) b = X(k0) >= X(k2) && Y(k0) >= Y(k2) ? k0 : k2;
    else b = X(k1) >= X(k2) && Y(k1) >= Y(k2) ? k1 : k2;
    const int c = k0 != a && k0 != b ? k0 : k1 != a && k1 != b ? k1 : k2;
    const int c2 = prev[0] != a && prev[0] != b ? prev[0] : prev[1] != a && prev[1] != b ? prev[1] : prev[2];
    const auto rightAngle = [&](int k) { return (X(a) == X(k) && Y(b) == Y(k)) || (Y(a) == Y(k) && X(b) == X(k)); };
    if (!rightAngle(c) || !rightAngle(c2)) return false;
    rect = SDL_FRect{X(a), Y(a), X(b) - X(a), Y(b) - Y(a)};
    return true;
}

void FillAsRect(SDL_Surface* s, const SDL_Rect& clip, const SDL_FRect& f, Uint32 pixel) {
    if (f.w == 0.0f || f.h == 0.0f) return;  // SDL skips an empty one
    // The software renderer's rect: truncated corner, truncated size of at least one pixel.
    const SDL_Rect r{static_cast<int>(f.x), static_cast<int>(f.y), std::max(static_cast<int>(f.w), 1),
                     std::max(static_cast<int>(f.h), 1)};
    SDL_Rect inClip;
    if (!SDL_IntersectRect(&r, &clip, &inClip)) return;
    // SDL_FillRect would clip to the picture's own clip rect, which the renderer owns.
    const SDL_Rect whole{0, 0, s->w, s->h};
    SDL_Rect target;
    if (!SDL_IntersectRect(&inClip, &whole, &target)) return;
    for (int y = target.y; y < target.y + target.h; ++y) {
        auto* line = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        std::fill(line + target.x, line + target.x + target.w, pixel);
    }
}

}  // namespace

bool SoftwareTriangles::Supports(const SDL_Surface* target) {
    return target && target->format->format == SDL_PIXELFORMAT_ARGB8888;
}

void SoftwareTriangles::Fill(SDL_Surface* target, const SDL_Rect& clip, const SDL_Vertex* v, int vertexCount,
                             const int* indices, int indexCount, SDL_Color color) {
    const Uint32 pixel = SDL_MapRGBA(target->format, color.r, color.g, color.b, color.a);
    for (int i = 0; i < indexCount; ++i)
        if (indices[i] < 0 || indices[i] >= vertexCount) return;  // SDL refuses the whole batch
    if (SDL_MUSTLOCK(target)) SDL_LockSurface(target);
    const int* prev = nullptr;
    for (int i = 0; i + 2 < indexCount; i += 3) {
        const int* cur = indices + i;
        if (!prev) {
            prev = cur;
            continue;
        }
        if (SDL_FRect rect; SeenAsRect(v, prev, cur, rect)) {
            FillAsRect(target, clip, rect, pixel);
            prev = nullptr;
            continue;
        }
        FillTriangle(target, clip, ToFixed(v[prev[0]]), ToFixed(v[prev[1]]), ToFixed(v[prev[2]]), pixel);
        prev = cur;
    }
    if (prev) FillTriangle(target, clip, ToFixed(v[prev[0]]), ToFixed(v[prev[1]]), ToFixed(v[prev[2]]), pixel);
    if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
}

}  // namespace engine
