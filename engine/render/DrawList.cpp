#include "engine/render/DrawList.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

namespace engine {

void DrawList::Clear() {
    commands_.clear();
    vertices_.clear();
    indices_.clear();
}

bool DrawList::operator==(const DrawList& o) const {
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

void DrawList::AddClear(SDL_Color color) {
    Command c{};
    c.kind = Kind::Clear;
    c.color = color;
    commands_.push_back(c);
}

bool DrawList::AsOpaqueRect(SDL_BlendMode blend, const std::vector<SDL_Vertex>& v, const std::vector<int>& idx,
                            SDL_FRect& rect) {
    if (blend != SDL_BLENDMODE_NONE || v.size() != 4 || idx.size() != 6) return false;
    for (const SDL_Vertex& p : v)
        if (std::memcmp(&p.color, &v[0].color, sizeof p.color) != 0) return false;
    // The software renderer places vertices on whole pixels by truncation before it fills.
    int xs[4], ys[4];
    for (int i = 0; i < 4; ++i) {
        xs[i] = static_cast<int>(v[static_cast<size_t>(i)].position.x);
        ys[i] = static_cast<int>(v[static_cast<size_t>(i)].position.y);
    }
    const int x0 = std::min({xs[0], xs[1], xs[2], xs[3]}), x1 = std::max({xs[0], xs[1], xs[2], xs[3]});
    const int y0 = std::min({ys[0], ys[1], ys[2], ys[3]}), y1 = std::max({ys[0], ys[1], ys[2], ys[3]});
    if (x0 == x1 || y0 == y1) return false;
    // Every vertex a different corner of the rectangle.
    int corners = 0;
    for (int i = 0; i < 4; ++i) {
        if ((xs[i] != x0 && xs[i] != x1) || (ys[i] != y0 && ys[i] != y1)) return false;
        corners |= 1 << ((xs[i] == x1 ? 1 : 0) + (ys[i] == y1 ? 2 : 0));
    }
    if (corners != 0xF) return false;
    // Two triangles, each of three different vertices, sharing exactly a diagonal.
    int shared[2], count = 0;
    for (int i = 0; i < 3; ++i)
        for (int j = 3; j < 6; ++j)
            if (idx[static_cast<size_t>(i)] == idx[static_cast<size_t>(j)] && count < 2) shared[count++] = idx[static_cast<size_t>(i)];
    for (int t = 0; t < 2; ++t) {
        const int a = idx[static_cast<size_t>(3 * t)], b = idx[static_cast<size_t>(3 * t + 1)], c = idx[static_cast<size_t>(3 * t + 2)];
        if (a == b || b == c || a == c || a < 0 || b < 0 || c < 0 || a > 3 || b > 3 || c > 3) return false;
    }
    if (count != 2 || xs[shared[0]] == xs[shared[1]] || ys[shared[0]] == ys[shared[1]]) return false;
    // Split along the other diagonal, SDL's triangles leave a seam pattern of their own along
    // it; only the top-right to bottom-left split covers exactly the rect's whole pixels.
    const bool topRightToBottomLeft = (xs[shared[0]] == x1) == (ys[shared[0]] == y0);
    if (!topRightToBottomLeft) return false;
    rect = SDL_FRect{static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x1 - x0),
                     static_cast<float>(y1 - y0)};
    return true;
}

void DrawList::AddGeometry(SDL_BlendMode blend, const std::vector<SDL_Vertex>& vertices,
                           const std::vector<int>& indices) {
    if (vertices.empty() || indices.empty()) return;
    if (SDL_FRect rect; AsOpaqueRect(blend, vertices, indices, rect)) {
        // A plain fill of whole pixels instead of two triangles tested pixel by pixel.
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
    c.firstVertex = static_cast<uint32_t>(vertices_.size());
    c.vertexCount = static_cast<uint32_t>(vertices.size());
    c.firstIndex = static_cast<uint32_t>(indices_.size());
    c.indexCount = static_cast<uint32_t>(indices.size());
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    indices_.insert(indices_.end(), indices.begin(), indices.end());
    commands_.push_back(c);
}

void DrawList::AddCopy(SDL_Texture* texture, const SDL_FRect& destination) {
    Command c{};
    c.kind = Kind::Copy;
    c.texture = texture;
    c.destination = destination;
    commands_.push_back(c);
}

void DrawList::Execute(SDL_Renderer* renderer) const {
    if (!renderer) return;
    for (const Command& c : commands_) {
        switch (c.kind) {
            case Kind::Clear:
                SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
                SDL_SetRenderDrawColor(renderer, c.color.r, c.color.g, c.color.b, c.color.a);
                SDL_RenderClear(renderer);
                break;
            case Kind::Geometry:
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
}

}  // namespace engine
