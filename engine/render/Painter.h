#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vec2.h"

#include <span>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class DrawList;

/// Draws filled and stroked vector shapes in screen pixels (origin top-left) with
/// SDL_RenderGeometry. World drawing and the UI both paint through it. Colours blend by alpha.
/// Without a renderer every call does nothing. With a DrawList the calls are recorded into it
/// instead of drawn (the render system draws the list when the frame changed).
class Painter {
public:
    explicit Painter(SDL_Renderer* renderer, DrawList* record = nullptr) : renderer_(renderer), record_(record) {}

    SDL_Renderer* Renderer() const { return renderer_; }

    /// Any simple polygon (convex or not), points in order.
    void FillPolygon(std::span<const Vec2> points, Color color);
    /// Triangles given as index triples into `points` (a triangulation made once and reused).
    void FillTriangles(std::span<const Vec2> points, std::span<const int> indices, Color color);
    void FillCircle(Vec2 centre, float radius, Color color);
    /// A polyline of the given width in pixels with round joints; closed joins the last point
    /// to the first. Drawn in one batch.
    void StrokePolyline(std::span<const Vec2> points, float width, Color color, bool closed);
    void FillRect(Vec2 topLeft, Vec2 size, Color color);
    /// A texture of the renderer (text), whole, stretched over the rect in pixels.
    void CopyTexture(SDL_Texture* texture, Vec2 topLeft, Vec2 size);

    /// Ear clipping: index triples for a simple polygon of either winding. Degenerate input
    /// gives what could be found.
    static std::vector<int> Triangulate(std::span<const Vec2> points);
    /// Segments for a circle of this radius in pixels, smooth without waste.
    static int CircleSegments(float radiusPixels);

private:
    SDL_Renderer* renderer_;
    DrawList* record_;
};

}  // namespace engine
