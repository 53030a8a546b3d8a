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

    /// The part of a `whole` picture that differs when this list is drawn instead of `shown`
    /// (empty when nothing does): the bounds of every command that is not the same in both.
    SDL_Rect ChangedArea(const DrawList& shown, const SDL_Rect& whole) const;

    /// Carries the commands out on the renderer. `target`, when given, is the picture a
    /// software renderer draws into: opaque triangles then go straight into it (the same
    /// pixels, see SoftwareTriangles). With `only`, just the pixels inside that rect are
    /// drawn (every pixel drawn the same as in a whole draw; SDL clips per pixel).
    void Execute(SDL_Renderer* renderer, SDL_Surface* target = nullptr, const SDL_Rect* only = nullptr) const;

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
    /// Whether an opaque batch of two triangles covers exactly the pixels of a rect fill
    /// (`rect`, as SDL_RenderFillRectF takes it), or nothing at all.
    enum class RectFill { No, Yes, Nothing };
    bool SameCommand(const DrawList& other, size_t i) const;
    /// Pixels command i may touch, within `whole`.
    SDL_Rect Bounds(size_t i, const SDL_Rect& whole) const;
    static RectFill AsOpaqueRect(SDL_BlendMode blend, const std::vector<SDL_Vertex>& vertices,
                                 const std::vector<int>& indices, SDL_FRect& rect);

    std::vector<Command> commands_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace engine
