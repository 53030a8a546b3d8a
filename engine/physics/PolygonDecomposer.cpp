/*
 * Cleans up an outline, checks it, turns it counter-clockwise and cuts it into convex pieces. A
 * convex outline is cut directly as a fan; a concave one is ear-clipped into triangles that are
 * then merged greedily. Pieces hold indices into the cleaned outline until the very end, so shared
 * edges are found by exact integer comparison, not by comparing floats. The order matters: the
 * convexity, ear and triangle tests read a positive cross product as a left turn, which holds only
 * after the winding has been fixed.
 */
#include "engine/physics/PolygonDecomposer.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

float Cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// The triangle must be counter-clockwise. Points on its border count as inside, so an outline
// point touching a candidate ear blocks it.
bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

// Each segment must have its ends strictly on opposite sides of the other's line; a zero cross
// product, as at a shared endpoint, is not a crossing.
bool SegmentsCross(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    const float d1 = Cross(c, d, a), d2 = Cross(c, d, b), d3 = Cross(a, b, c), d4 = Cross(a, b, d);
    return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

bool SelfIntersects(const std::vector<Vec2>& p) {
    const size_t n = p.size();
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1) continue;  // neighbours through the closing edge
            if (SegmentsCross(p[i], p[(i + 1) % n], p[j], p[(j + 1) % n])) return true;
        }
    return false;
}

using Piece = std::vector<int>;  // indices into the outline, counter-clockwise

std::vector<Vec2> Points(const Piece& piece, const std::vector<Vec2>& p) {
    std::vector<Vec2> out;
    for (int i : piece) out.push_back(p[static_cast<size_t>(i)]);
    return out;
}

/// Ear clipping of a counter-clockwise simple polygon.
std::vector<Piece> Triangulate(const std::vector<Vec2>& p) {
    std::vector<int> ring(p.size());
    for (size_t i = 0; i < p.size(); ++i) ring[i] = static_cast<int>(i);
    std::vector<Piece> triangles;
    size_t guard = 0;
    // Each pass clips one corner, so an outline of n points gives n - 2 triangles, the last being
    // the ring that remains.
    while (ring.size() > 3 && guard++ < p.size() * p.size()) {
        const size_t n = ring.size();
        bool clipped = false;
        for (size_t i = 0; i < n && !clipped; ++i) {
            const int ia = ring[(i + n - 1) % n], ib = ring[i], ic = ring[(i + 1) % n];
            const Vec2 a = p[static_cast<size_t>(ia)], b = p[static_cast<size_t>(ib)], c = p[static_cast<size_t>(ic)];
            if (Cross(a, b, c) <= 0) continue;  // reflex or flat corner
            bool empty = true;
            for (int k : ring)
                if (k != ia && k != ib && k != ic && InTriangle(p[static_cast<size_t>(k)], a, b, c)) empty = false;
            if (!empty) continue;
            triangles.push_back({ia, ib, ic});
            ring.erase(ring.begin() + static_cast<long>(i));
            clipped = true;
        }
        // No corner could be clipped, so the triangles found so far are dropped and Decompose
        // reports failure instead of a partial shape.
        if (!clipped) return {};
    }
    if (ring.size() == 3) triangles.push_back(ring);
    return triangles;
}

/// Joins two pieces sharing the edge (u, v); empty when they do not share one.
Piece Merge(const Piece& a, const Piece& b) {
    for (size_t i = 0; i < a.size(); ++i) {
        const int u = a[i], v = a[(i + 1) % a.size()];
        for (size_t j = 0; j < b.size(); ++j) {
            // Both pieces run counter-clockwise, so a shared edge appears in opposite directions.
            // For a = {0,1,2} and b = {0,2,3} the edge is u = 2, v = 0, and the result is
            // {0,1,2,3}.
            if (b[j] != v || b[(j + 1) % b.size()] != u) continue;
            Piece merged;
            // a from v around to u, then b's points strictly between u and v.
            for (size_t k = 0; k < a.size(); ++k) merged.push_back(a[(i + 1 + k) % a.size()]);
            for (size_t k = 2; k < b.size(); ++k) merged.push_back(b[(j + k) % b.size()]);
            return merged;
        }
    }
    return {};
}

}  // namespace

// Shoelace sum: a counter-clockwise unit square gives 2, the same square clockwise gives -2.
float PolygonDecomposer::SignedArea2(const std::vector<Vec2>& p) {
    float a = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const Vec2 u = p[i], v = p[(i + 1) % p.size()];
        a += u.x * v.y - v.x * u.y;
    }
    return a;
}

// Collinear corners pass, since only a right turn fails. The test looks at turns alone, so
// Decompose rules out crossing edges first.
bool PolygonDecomposer::IsConvex(const std::vector<Vec2>& p) {
    const size_t n = p.size();
    for (size_t i = 0; i < n; ++i)
        if (Cross(p[i], p[(i + 1) % n], p[(i + 2) % n]) < 0) return false;
    return n >= 3;
}

std::vector<std::vector<Vec2>> PolygonDecomposer::Decompose(const std::vector<Vec2>& outline) {
    std::vector<Vec2> p;
    // Consecutive points closer than the tolerance collapse into one, and the loop after this
    // drops trailing points that repeat the first, so a closed outline is accepted too.
    for (Vec2 v : outline)
        if (p.empty() || Vec2::Distance(p.back(), v) > 1e-6f) p.push_back(v);
    while (p.size() > 1 && Vec2::Distance(p.front(), p.back()) <= 1e-6f) p.pop_back();
    if (p.size() < 3) return {};
    const float area = SignedArea2(p);
    // The negated comparison also rejects a NaN area, which a plain "<=" would let through.
    if (!(std::fabs(area) > 1e-9f) || SelfIntersects(p)) return {};
    if (area < 0) std::reverse(p.begin(), p.end());

    std::vector<Piece> pieces;
    if (IsConvex(p)) {
        // A fan from point 0 keeps every piece convex.
        const int n = static_cast<int>(p.size());
        // Neighbouring pieces share the edge from point 0 to the last point of the earlier one,
        // hence the step of 6. With 10 points, start = 1 gives 0 to 7 and start = 7 gives 0, 7, 8,
        // 9.
        for (int start = 1; start < n - 1; start += static_cast<int>(kMaxPoints) - 2) {
            Piece piece{0};
            for (int k = start; k < std::min(n, start + static_cast<int>(kMaxPoints) - 1); ++k) piece.push_back(k);
            pieces.push_back(piece);
        }
    } else {
        pieces = Triangulate(p);
        if (pieces.empty()) return {};
        // Merge neighbours while the result stays convex and small enough (Hertel-Mehlhorn).
        bool merged = true;
        // Each merge removes one piece, so this ends. The search restarts after a merge because
        // the erase shifts the indices; j is above i, so pieces[i] keeps its place.
        while (merged) {
            merged = false;
            for (size_t i = 0; i < pieces.size() && !merged; ++i)
                for (size_t j = i + 1; j < pieces.size() && !merged; ++j) {
                    Piece m = Merge(pieces[i], pieces[j]);
                    if (m.empty() || m.size() > kMaxPoints || !IsConvex(Points(m, p))) continue;
                    pieces[i] = std::move(m);
                    pieces.erase(pieces.begin() + static_cast<long>(j));
                    merged = true;
                }
        }
    }
    std::vector<std::vector<Vec2>> out;
    for (const Piece& piece : pieces) out.push_back(Points(piece, p));
    return out;
}

}  // namespace engine
