#pragma once

#include "engine/core/Vec2.h"

namespace engine {

class Painter;

/// Something drawn over the world in screen space after the cameras (the UI canvases).
/// Layers register with the render system and are drawn in the order of their DrawOrder.
class ScreenLayer {
public:
    virtual ~ScreenLayer() = default;
    /// screenSize in pixels; the painter works in screen pixels, origin top-left.
    virtual void Draw(Painter& painter, Vec2 screenSize) = 0;
    virtual int DrawOrder() const { return 0; }
};

}  // namespace engine
