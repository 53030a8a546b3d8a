/*
 * Scans the persistent scene first, then the active one, and returns the path of the first object
 * whose position or rotation is NaN or infinite, or nullopt when every pose is finite.
 */
#include "app/PoseCheck.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

#include <cmath>

namespace app {

namespace {
std::optional<std::string> FirstNonFiniteIn(const engine::Scene& scene) {
    for (const auto& object : scene.Objects()) {
        const engine::Vec2 p = object->transform.Position();
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(object->transform.Rotation()))
            return object->Path();
    }
    return std::nullopt;
}
}  // namespace

std::optional<std::string> PoseCheck::FirstNonFinite(engine::Engine& engine) {
    if (auto found = FirstNonFiniteIn(engine.PersistentScene())) return found;
    return FirstNonFiniteIn(engine.ActiveScene());
}

}  // namespace app
