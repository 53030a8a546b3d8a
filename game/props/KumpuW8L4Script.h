#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vec2.h"

namespace game {

/// A single bump that glides along its own right direction at one unit per second and jumps
/// back to where it started once it is 20 units away.
class KumpuW8L4Script : public engine::Component {
public:
    /// World positions: where it started, where it moves this step.
    engine::Vec2 positionStart{};
    engine::Vec2 positionCurr{};
    /// Squared distance from the start at which it jumps back.
    float limitDist = 400.0f;

    void Start() override;
    void FixedUpdate() override;
};

}  // namespace game
