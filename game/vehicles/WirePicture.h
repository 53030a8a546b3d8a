#pragma once

namespace engine {
class GameObject;
class LineRenderer;
}  // namespace engine

namespace game {

/// The wire picture: a two-point line from the winch marker to the hook marker, redrawn
/// every frame so it follows the swinging hook.
class WirePicture {
public:
    /// Missing parts are ignored (a vehicle without a wire picture).
    static void Draw(engine::LineRenderer* wire, const engine::GameObject* start, const engine::GameObject* end);
};

}  // namespace game
