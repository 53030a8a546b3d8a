/*
 * Maps between world units and screen pixels for a camera that shows a fixed world height. Both
 * directions derive from PixelsPerUnit, so they stay inverse to each other as long as the screen
 * has height.
 */
#include "engine/render/Camera.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Affine2.h"

#include <algorithm>

namespace engine {

Camera* Camera::Main() {
    if (!Engine::HasCurrent()) return nullptr;
    Engine& engine = Engine::Current();
    // A named camera that is inactive or disabled does not end the search.
    if (GameObject* named = engine.Find("Main Camera"))
        if (Camera* c = named->GetComponent<Camera>(); c && c->IsActiveAndEnabled()) return c;
    Camera* first = nullptr;
    engine.ForEachActiveComponent([&](Component& c) {
        if (!first) first = dynamic_cast<Camera*>(&c);
    });
    return first;
}

// The field is public and can be set to zero or less; the clamp keeps the division in
// PixelsPerUnit valid.
float Camera::Size() const { return std::max(orthographicSize, kMinOrthographicSize); }

float Camera::PixelsPerUnit(Vec2 screenSize) const { return screenSize.y / (2.0f * Size()); }

// The negative y scale turns world up into screen up. On an 800x600 screen with size 5 and the eye
// at (1, 2), the scale is 60 and the offset (340, 420), so the eye lands on (400, 300), the
// centre.
Affine2 Camera::ScreenFromWorld(Vec2 screenSize) const {
    const float ppu = PixelsPerUnit(screenSize);
    const Vec2 eye = transform().Position();
    return {ppu, 0, 0, -ppu, screenSize.x * 0.5f - eye.x * ppu, screenSize.y * 0.5f + eye.y * ppu};
}

Vec2 Camera::WorldToScreen(Vec2 world, Vec2 screenSize) const { return ScreenFromWorld(screenSize).Apply(world); }

Vec2 Camera::ScreenToWorld(Vec2 screen, Vec2 screenSize) const {
    const float ppu = PixelsPerUnit(screenSize);
    if (ppu <= 0) return transform().Position();  // a zero-height screen shows nothing
    const Vec2 eye = transform().Position();
    return {eye.x + (screen.x - screenSize.x * 0.5f) / ppu, eye.y - (screen.y - screenSize.y * 0.5f) / ppu};
}

void Camera::Declare(TypeBuilder<Camera>& t) {
    t.Field("orthographicSize", &Camera::orthographicSize, kMinOrthographicSize, 1.0e6)
        .Field("backgroundColor", &Camera::backgroundColor);
}

}  // namespace engine
