/*
 * Keeps a list of points and strokes them through the painter as one line, mapped to pixels at
 * draw time.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/Affine2.h"
#include "engine/render/Painter.h"

#include <algorithm>

namespace engine {

void LineRenderer::SetPositionCount(int count) { positions.resize(static_cast<size_t>(std::max(count, 0))); }

void LineRenderer::SetPosition(int index, Vec2 position) {
    if (index < 0 || index >= PositionCount()) return;
    positions[static_cast<size_t>(index)] = position;
}

void LineRenderer::Draw(Painter& painter, const Affine2& screenFromWorld) {
    if (positions.size() < 2) return;
    // World-space points need only the camera map; local ones go through the object's transform
    // first.
    const Affine2 toScreen = useWorldSpace ? screenFromWorld : screenFromWorld * Affine2::LocalToWorld(transform());
    std::vector<Vec2> screen;
    screen.reserve(positions.size());
    for (const Vec2& p : positions) screen.push_back(toScreen.Apply(p));
    // Width takes the world-to-pixel scale alone: 0.1 units at 50 pixels per unit is 5 pixels,
    // even on an object scaled by 3.
    painter.StrokePolyline(screen, width * screenFromWorld.LengthScale(), color, loop);
}

void LineRenderer::Declare(TypeBuilder<LineRenderer>& t) {
    DeclareRenderer(t);
    t.Field("positions", &LineRenderer::positions)
        .Field("width", &LineRenderer::width, 0.0, 1.0e4)
        .Field("color", &LineRenderer::color)
        .Field("useWorldSpace", &LineRenderer::useWorldSpace)
        .Field("loop", &LineRenderer::loop);
}

}  // namespace engine
