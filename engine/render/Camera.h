#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Vec2.h"

namespace engine {

struct Affine2;

/// An orthographic 2D camera looking down the z axis from its object's world position
/// (rotation is not applied). The screen has its origin at the top left, y pointing down.
class Camera : public Component {
public:
    /// Half the visible height in world units; the visible width follows the screen's aspect.
    float orthographicSize = 5.0f;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};

    static constexpr float kMinOrthographicSize = 0.001f;

    /// The camera on the object named "Main Camera", else the first active camera; null when
    /// there is none (or no engine).
    static Camera* Main();

    /// World units to screen pixels for a screen of `screenSize` pixels.
    Vec2 WorldToScreen(Vec2 world, Vec2 screenSize) const;
    Vec2 ScreenToWorld(Vec2 screen, Vec2 screenSize) const;
    float PixelsPerUnit(Vec2 screenSize) const;
    /// The same mapping as WorldToScreen, as an affine map.
    Affine2 ScreenFromWorld(Vec2 screenSize) const;

    static void Declare(TypeBuilder<Camera>& t);

private:
    float Size() const;
};

}  // namespace engine
