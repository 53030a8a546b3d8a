/*
 * Records a frame's drawing as commands, so it can be compared with another frame before anything
 * is drawn. Geometry commands hold ranges into vertex and index arrays shared by the whole list;
 * the other kinds carry their data themselves. The Add methods append in drawing order, turning
 * geometry into plain rectangle fills where the pixels allow it. ChangedArea yields the region
 * that differs from a list already shown, and Execute can replay the commands within such a
 * region. Execute mixes queued renderer commands with direct writes to the target surface, so it
 * has to keep the two in order.
 */
#include "engine/render/DrawList.h"

#include "engine/render/SoftwareTriangles.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

// Clearing the vectors keeps their capacity, so a list reused for the next frame seldom allocates.
void DrawList::Clear() {
    commands_.clear();
    vertices_.clear();
    indices_.clear();
}

bool DrawList::operator==(const DrawList& o) const {
    // Equal sizes are a precondition for the indexing and the final memcmp below.
    if (commands_.size() != o.commands_.size() || vertices_.size() != o.vertices_.size() ||
        indices_.size() != o.indices_.size())
        return false;
    for (size_t i = 0; i < commands_.size(); ++i) {
        const Command& a = commands_[i];
        const Command& b = o.commands_[i];
        if (a.kind != b.kind) return false;
        switch (a.kind) {
            case Kind::Clear:
                if (std::memcmp(&a.color, &b.color, sizeof a.color) != 0) return false;
                break;
            case Kind::Geometry:
                // Only the ranges are compared here; their contents are covered by the whole-array
                // comparison at the end.
                if (a.blend != b.blend || a.firstVertex != b.firstVertex ||
                    a.vertexCount != b.vertexCount || a.firstIndex != b.firstIndex || a.indexCount != b.indexCount)
                    return false;
                break;
            case Kind::Copy:
                if (a.texture != b.texture || std::memcmp(&a.destination, &b.destination, sizeof a.destination) != 0)
                    return false;
                break;
            case Kind::FillRect:
                if (std::memcmp(&a.color, &b.color, sizeof a.color) != 0 ||
                    std::memcmp(&a.destination, &b.destination, sizeof a.destination) != 0)
                    return false;
                break;
        }
    }
    // Bit for bit: the same floats rasterise to the same pixels.
    return std::memcmp(vertices_.data(), o.vertices_.data(), vertices_.size() * sizeof(SDL_Vertex)) == 0 &&
           indices_ == o.indices_;
}

// Unlike operator==, this ignores where the geometry sits in the arrays. If an earlier command
// grows from 4 to 6 vertices, later ones start two further on but still match, as their indices
// count from their own first vertex.
bool DrawList::SameCommand(const DrawList& o, size_t i) const {
    const Command& a = commands_[i];
    const Command& b = o.commands_[i];
    if (a.kind != b.kind) return false;
    switch (a.kind) {
        case Kind::Clear:
            return std::memcmp(&a.color, &b.color, sizeof a.color) == 0;
        case Kind::Geometry:
            return a.blend == b.blend && a.vertexCount == b.vertexCount && a.indexCount == b.indexCount &&
                   std::memcmp(vertices_.data() + a.firstVertex, o.vertices_.data() + b.firstVertex,
                               a.vertexCount * sizeof(SDL_Vertex)) == 0 &&
                   std::equal(indices_.begin() + a.firstIndex, indices_.begin() + a.firstIndex + a.indexCount,
                              o.indices_.begin() + b.firstIndex);
        case Kind::Copy:
            // Textures compare by pointer, so new pixels in the same texture do not count as a
            // change.
            return a.texture == b.texture && std::memcmp(&a.destination, &b.destination, sizeof a.destination) == 0;
        case Kind::FillRect:
            return std::memcmp(&a.color, &b.color, sizeof a.color) == 0 &&
                   std::memcmp(&a.destination, &b.destination, sizeof a.destination) == 0;
    }
    return false;
}

SDL_Rect DrawList::Bounds(size_t i, const SDL_Rect& whole) const {
    const Command& c = commands_[i];
    float x0, y0, x1, y1;
    switch (c.kind) {
        case Kind::Clear:
            return whole;
        case Kind::Geometry:
            // Reading the first vertex is valid because AddGeometry drops empty batches.
            x0 = x1 = vertices_[c.firstVertex].position.x;
            y0 = y1 = vertices_[c.firstVertex].position.y;
            for (uint32_t k = 1; k < c.vertexCount; ++k) {
                const SDL_FPoint& p = vertices_[c.firstVertex + k].position;
                x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
            }
            break;
        default:
            x0 = c.destination.x, y0 = c.destination.y;
            // Copies and fills count as at least one pixel wide and high.
            x1 = x0 + std::max(c.destination.w, 1.0f), y1 = y0 + std::max(c.destination.h, 1.0f);
            break;
    }
    // Whole pixels with a pixel to spare on every side (truncation, minimum sizes).
    const auto lo = [](float v) { return static_cast<int>(std::max(-1e6f, std::floor(v))) - 1; };
    // An extent from 10.2 to 20.5 gives lo 9 and hi 23, so the box is 14 wide and covers pixels 9
    // to 22.
    const auto hi = [](float v) { return static_cast<int>(std::min(1e6f, std::ceil(v))) + 2; };
    const SDL_Rect box{lo(x0), lo(y0), hi(x1) - lo(x0), hi(y1) - lo(y0)};
    SDL_Rect clipped;
    // A command entirely off the screen yields an empty box, which ChangedArea skips.
    return SDL_IntersectRect(&box, &whole, &clipped) ? clipped : SDL_Rect{0, 0, 0, 0};
}

SDL_Rect DrawList::ChangedArea(const DrawList& shown, const SDL_Rect& whole) const {
    // Commands are paired by position; with different counts the pairs would no longer correspond,
    // so everything is redrawn.
    if (commands_.size() != shown.commands_.size()) return whole;
    SDL_Rect area{0, 0, 0, 0};
    for (size_t i = 0; i < commands_.size(); ++i) {
        if (SameCommand(shown, i)) continue;
        // What was drawn there before goes, and what is drawn now comes.
        for (const SDL_Rect r : {Bounds(i, whole), shown.Bounds(i, whole)}) {
            if (SDL_RectEmpty(&r)) continue;
            // The first box replaces the empty start value; later ones widen it. The result is one
            // bounding box: changes at x 0 to 10 and 20 to 30 also include the gap between.
            if (SDL_RectEmpty(&area)) area = r;
            else SDL_UnionRect(&area, &r, &area);
        }
    }
    // Empty when no command differs, or when the differences lie outside `whole`.
    return area;
}

void DrawList::AddClear(SDL_Color color) {
    Command c{};
    c.kind = Kind::Clear;
    c.color = color;
    commands_.push_back(c);
}

namespace {

// SDL's software renderer reads two triangles that share a vertex pair as one rectangle when
// the second holds its top-left and bottom-right corners and both others are right angles;
// it then fills that rect (blending, which for an opaque colour writes the colour). This is
// its test, on the two triangles of a batch; `rect` is what it would fill.
bool SdlSeesRect(const std::vector<SDL_Vertex>& v, const int* prev, const int* cur, SDL_FRect& rect) {
    int shared = 0;
    for (int j = 0; j < 3; ++j) shared += prev[j] == cur[0] || prev[j] == cur[1] || prev[j] == cur[2];
    if (shared != 2) return false;
    const auto X = [&](int k) { return v[static_cast<size_t>(k)].position.x; };
    const auto Y = [&](int k) { return v[static_cast<size_t>(k)].position.y; };
    const int k0 = cur[0], k1 = cur[1], k2 = cur[2];
    // A becomes the top-left and B the bottom-right candidate of the second triangle; C and C2 are
    // the remaining corners of the second and first. For cur (0,0), (4,0), (4,3) and prev (0,0),
    // (4,3), (0,3), A is (0,0), B is (4,3), C is (4,0) and C2 is (0,3), giving a 4 by 3 rect.
    int A, B;
    if (X(k0) <= X(k1) && Y(k0) <= Y(k1)) A = X(k0) <= X(k2) && Y(k0) <= Y(k2) ? k0 : k2;
    else A = X(k1) <= X(k2) && Y(k1) <= Y(k2) ? k1 : k2;
    if (X(k0) >= X(k1) && Y(k0) >= Y(k1)) B = X(k0) >= X(k2) && Y(k0) >= Y(k2) ? k0 : k2;
    else B = X(k1) >= X(k2) && Y(k1) >= Y(k2) ? k1 : k2;
    const int C = k0 != A && k0 != B ? k0 : k1 != A && k1 != B ? k1 : k2;
    const int C2 = prev[0] != A && prev[0] != B ? prev[0] : prev[1] != A && prev[1] != B ? prev[1] : prev[2];
    // The angle at c is right and axis-aligned when c shares one coordinate with A and the other
    // with B.
    const auto rightAngle = [&](int c) {
        return (X(A) == X(c) && Y(B) == Y(c)) || (Y(A) == Y(c) && X(B) == X(c));
    };
    if (!rightAngle(C) || !rightAngle(C2)) return false;
    rect = SDL_FRect{X(A), Y(A), X(B) - X(A), Y(B) - Y(A)};
    return true;
}

// Triangles the software renderer does rasterise: it puts each vertex on a whole pixel by
// truncation and fills the pixels whose centres lie inside, so two triangles tiling an
// axis-aligned rectangle of whole pixels cover exactly that rectangle.
bool TilesWholePixelRect(const std::vector<SDL_Vertex>& v, const std::vector<int>& idx, SDL_FRect& rect) {
    int xs[4], ys[4];
    for (size_t i = 0; i < 4; ++i) {
        xs[i] = static_cast<int>(v[i].position.x);
        ys[i] = static_cast<int>(v[i].position.y);
    }
    const int x0 = std::min({xs[0], xs[1], xs[2], xs[3]}), x1 = std::max({xs[0], xs[1], xs[2], xs[3]});
    const int y0 = std::min({ys[0], ys[1], ys[2], ys[3]}), y1 = std::max({ys[0], ys[1], ys[2], ys[3]});
    // Truncation can collapse a thin quad, such as x from 10.2 to 10.9, to zero width.
    if (x0 == x1 || y0 == y1) return false;
    int corners = 0;
    for (int i = 0; i < 4; ++i) {
        if ((xs[i] != x0 && xs[i] != x1) || (ys[i] != y0 && ys[i] != y1)) return false;
        // One bit per corner: 0 top left, 1 top right, 2 bottom left, 3 bottom right. Two vertices
        // on the same corner leave a bit unset, and the 0xF test rejects them.
        corners |= 1 << ((xs[i] == x1 ? 1 : 0) + (ys[i] == y1 ? 2 : 0));
    }
    if (corners != 0xF) return false;
    // Two proper triangles sharing exactly one diagonal.
    int shared[2], count = 0;
    for (size_t i = 0; i < 3; ++i)
        for (size_t j = 3; j < 6; ++j)
            if (idx[i] == idx[j] && count < 2) shared[count++] = idx[i];
    for (size_t t = 0; t < 2; ++t)
        if (idx[3 * t] == idx[3 * t + 1] || idx[3 * t + 1] == idx[3 * t + 2] || idx[3 * t] == idx[3 * t + 2])
            return false;
    // A shared pair with equal x or equal y is a side, not a diagonal; the triangles would then
    // overlap and leave part of the rectangle uncovered.
    if (count != 2 || xs[shared[0]] == xs[shared[1]] || ys[shared[0]] == ys[shared[1]]) return false;
    rect = SDL_FRect{static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x1 - x0),
                     static_cast<float>(y1 - y0)};
    return true;
}

}  // namespace

DrawList::RectFill DrawList::AsOpaqueRect(SDL_BlendMode blend, const std::vector<SDL_Vertex>& v,
                                          const std::vector<int>& idx, SDL_FRect& rect) {
    if (blend != SDL_BLENDMODE_NONE || v.size() != 4 || idx.size() != 6) return RectFill::No;
    // The helpers use these indices unchecked on four-element arrays, so this has to come first.
    for (int k : idx)
        if (k < 0 || k > 3) return RectFill::No;
    // A fill has one colour, so a gradient must stay geometry.
    for (const SDL_Vertex& p : v)
        if (std::memcmp(&p.color, &v[0].color, sizeof p.color) != 0) return RectFill::No;
    // SDL's own reading goes first because it keeps fractional edges, while the other test
    // truncates them. A rect without width or height is reported as Nothing, so the caller drops
    // the batch.
    if (SdlSeesRect(v, idx.data(), idx.data() + 3, rect))
        return rect.w != 0.0f && rect.h != 0.0f ? RectFill::Yes : RectFill::Nothing;
    return TilesWholePixelRect(v, idx, rect) ? RectFill::Yes : RectFill::No;
}

void DrawList::AddGeometry(SDL_BlendMode blend, const std::vector<SDL_Vertex>& vertices,
                           const std::vector<int>& indices) {
    if (vertices.empty() || indices.empty()) return;
    SDL_FRect rect;
    const RectFill fill = AsOpaqueRect(blend, vertices, indices, rect);
    if (fill == RectFill::Nothing) return;
    if (fill == RectFill::Yes) {
        // A plain fill of the same pixels instead of a per-pixel blend or triangle test.
        Command c{};
        c.kind = Kind::FillRect;
        c.color = vertices[0].color;
        c.destination = rect;
        commands_.push_back(c);
        return;
    }
    Command c{};
    c.kind = Kind::Geometry;
    c.blend = blend;
    // Both starts are taken before the arrays grow. The indices are stored as given, not rebased:
    // a batch appended after 6 vertices has firstVertex 6 and its indices still begin at 0.
    c.firstVertex = static_cast<uint32_t>(vertices_.size());
    c.vertexCount = static_cast<uint32_t>(vertices.size());
    c.firstIndex = static_cast<uint32_t>(indices_.size());
    c.indexCount = static_cast<uint32_t>(indices.size());
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    indices_.insert(indices_.end(), indices.begin(), indices.end());
    commands_.push_back(c);
}

// Only the pointer is kept and the list never frees it, so the texture must outlive any later
// Execute.
void DrawList::AddCopy(SDL_Texture* texture, const SDL_FRect& destination) {
    Command c{};
    c.kind = Kind::Copy;
    c.texture = texture;
    c.destination = destination;
    commands_.push_back(c);
}

void DrawList::Execute(SDL_Renderer* renderer, SDL_Surface* target, const SDL_Rect* only) const {
    if (!renderer) return;
    const bool direct = SoftwareTriangles::Supports(target);
    SDL_Rect whole{0, 0, 0, 0};
    if (target) whole = SDL_Rect{0, 0, target->w, target->h};
    // Direct fills bypass the renderer and its clip rectangle, so they receive the same limit as
    // an argument.
    const SDL_Rect clip = only ? *only : whole;
    if (only) SDL_RenderSetClipRect(renderer, only);
    bool queued = false;  // the renderer holds commands not yet carried out
    for (const Command& c : commands_) {
        if (c.kind == Kind::Geometry && c.blend == SDL_BLENDMODE_NONE && direct) {
            // Straight into the picture: what came before must be there first.
            if (queued) SDL_RenderFlush(renderer);
            // Consecutive direct fills need no further flush until another command is queued.
            queued = false;
            SoftwareTriangles::Fill(target, clip, vertices_.data() + c.firstVertex, static_cast<int>(c.vertexCount),
                                    indices_.data() + c.firstIndex, static_cast<int>(c.indexCount),
                                    vertices_[c.firstVertex].color);
            continue;
        }
        queued = true;
        switch (c.kind) {
            case Kind::Clear:
                // Without blending, the colour replaces what is there, alpha included.
                SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
                SDL_SetRenderDrawColor(renderer, c.color.r, c.color.g, c.color.b, c.color.a);
                if (only) {
                    // A clear ignores the clip: fill just the area instead.
                    const SDL_FRect area{static_cast<float>(only->x), static_cast<float>(only->y),
                                         static_cast<float>(only->w), static_cast<float>(only->h)};
                    SDL_RenderFillRectF(renderer, &area);
                } else {
                    SDL_RenderClear(renderer);
                }
                break;
            case Kind::Geometry:
                // Untextured geometry takes its blend mode from the renderer's draw state, so it
                // is set for each batch.
                SDL_SetRenderDrawBlendMode(renderer, c.blend);
                SDL_RenderGeometry(renderer, nullptr, vertices_.data() + c.firstVertex, static_cast<int>(c.vertexCount),
                                   indices_.data() + c.firstIndex, static_cast<int>(c.indexCount));
                break;
            case Kind::Copy:
                SDL_RenderCopyF(renderer, c.texture, nullptr, &c.destination);
                break;
            case Kind::FillRect:
                SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
                SDL_SetRenderDrawColor(renderer, c.color.r, c.color.g, c.color.b, c.color.a);
                SDL_RenderFillRectF(renderer, &c.destination);
                break;
        }
    }
    // Lifts the clip so that later drawing is not confined to this area. Nothing is flushed here:
    // commands after the last direct fill may still be queued, so the caller must flush or present
    // before reading the target.
    if (only) SDL_RenderSetClipRect(renderer, nullptr);
}

}  // namespace engine
