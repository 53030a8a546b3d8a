#include "game/vehicles/SwingDamper.h"

#include "engine/physics/Rigidbody2D.h"

#include <numbers>

namespace game {

void SwingDamper::Step(const engine::Rigidbody2D* trolley, std::span<engine::Rigidbody2D* const> hanging, Rates rates) {
    if (!trolley) return;
    constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180.0f;
    const float trolleySpeed = trolley->velocity().x;
    for (engine::Rigidbody2D* body : hanging) {
        // Forces, not changed speeds, so the joints still share them out within the step.
        // Asleep bodies stay asleep: they have no speed to lose.
        if (!body || !body->IsAwake()) continue;
        body->AddForce({-rates.Sideways * body->mass() * (body->velocity().x - trolleySpeed), 0.0f});
        body->AddTorque(-rates.Turning * body->inertia() * body->angularVelocity() * kRadiansPerDegree);
    }
}

}  // namespace game
