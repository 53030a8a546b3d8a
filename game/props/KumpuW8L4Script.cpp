/*
 * Moves a bump along its right direction each physics step and returns it to its start position.
 */
#include "game/props/KumpuW8L4Script.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

void KumpuW8L4Script::Start() { positionStart = positionCurr = transform().Position(); }

void KumpuW8L4Script::FixedUpdate() {
    positionCurr = transform().Position() + transform().Right() * engine::Time::deltaTime();
    const engine::Vec2 fromStart = positionCurr - positionStart;
    // Squares are compared: 400 means 20 units. Any overshoot is dropped on return.
    const bool tooFar = fromStart.x * fromStart.x + fromStart.y * fromStart.y >= limitDist;
    transform().SetPosition(tooFar ? positionStart : positionCurr);
}

}  // namespace game
