#include "game/props/CloudScript.h"

#include "engine/core/Transform.h"

namespace game {

namespace {
// Per step, not per second: the drift is part of the fixed-step world, like everything else.
constexpr float kDriftPerStep = 0.01f;
}  // namespace

void CloudScript::FixedUpdate() {
    const engine::Vec2 p = transform().Position();
    transform().SetPosition({p.x - kDriftPerStep, p.y});
}

}  // namespace game
