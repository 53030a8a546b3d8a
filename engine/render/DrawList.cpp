#include "engine/render/DrawList.h"

#include <SDL.h>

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

void DrawList::AddGeometry(SDL_BlendMode blend, const std::vector<SDL_Vertex>& vertices,
                           const std::vector<int>& indices) {
    if (vertices.empty() || indices.empty()) return;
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
        }
    }
}

}  // namespace engine
