#pragma once

#include <SDL_render.h>

namespace engine {

/// Fills opaque one-colour triangle batches straight into an ARGB8888 picture with exactly the
/// pixels SDL's software renderer would set for SDL_RenderGeometry (blend mode none), but a row
/// span at a time instead of an edge test per pixel of each triangle's bounding box: SDL's rule
/// (vertices truncated to whole pixels, pixel centres sampled, the top-left rule, bounding boxes
/// that stop short of the last column and row, and its reading of two triangles that share a
/// diagonal as a rect fill) is followed step by step. A test draws random batches both ways.
class SoftwareTriangles {
public:
    /// Whether Fill can stand in for SDL on this picture.
    static bool Supports(const SDL_Surface* target);
    /// The batch `indices` (triples into `vertices`), all of `color`, onto `target`, only
    /// inside `clip` (as SDL with that clip rect set).
    static void Fill(SDL_Surface* target, const SDL_Rect& clip, const SDL_Vertex* vertices, int vertexCount,
                     const int* indices, int indexCount, SDL_Color color);
};

}  // namespace engine
