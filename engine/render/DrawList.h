#pragma once

#include <SDL_render.h>

#include <cstdint>
#include <vector>

namespace engine {

/// What one frame draws, as a list of SDL commands: the render system records a frame, compares
/// it with the frame before and carries it out only when it differs, so an unchanged screen
/// costs the recording and nothing more.
class DrawList {
public:
    void Clear();
    bool Empty() const { return commands_.empty(); }
    /// Same commands, same vertices, same textures: the picture drawn is the same.
    bool operator==(const DrawList& other) const;

    void AddClear(SDL_Color color);
    /// Triangles of one blend mode.
    void AddGeometry(SDL_BlendMode blend, const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices);
    void AddCopy(SDL_Texture* texture, const SDL_FRect& destination);

    /// Carries the commands out on the renderer.
    void Execute(SDL_Renderer* renderer) const;

private:
    enum class Kind : uint8_t { Clear, Geometry, Copy, FillRect };
    struct Command {
        Kind kind;
        SDL_BlendMode blend;
        SDL_Color color;  // Clear, FillRect
        SDL_Texture* texture;
        SDL_FRect destination;  // Copy, FillRect (whole pixels)
        uint32_t firstVertex, vertexCount, firstIndex, indexCount;  // Geometry
    };
    /// An opaque batch of two triangles that tile an axis-aligned rectangle, as the rect of
    /// whole pixels the triangles would cover; false for anything else.
    static bool AsOpaqueRect(SDL_BlendMode blend, const std::vector<SDL_Vertex>& vertices,
                             const std::vector<int>& indices, SDL_FRect& rect);

    std::vector<Command> commands_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace engine
