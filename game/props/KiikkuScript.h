#pragma once

#include "engine/core/Component.h"

namespace engine {
class HingeJoint2D;
}

namespace game {

class LapTimeManagerScript;

/// A swinging or see-sawing platform on a hinge: it swings between the hinge's angle limits by
/// itself, at the speed the scene gave its motor until it first reaches an end.
class KiikkuScript : public engine::Component {
public:
    /// Found at creation ("LapTimeManager").
    LapTimeManagerScript* LapTimeManager = nullptr;
    /// The hinge joint on the same object, found at creation.
    engine::HingeJoint2D* hinge = nullptr;
    /// Degrees per second; the level decides it.
    float Speed = 2.0f;

    void Awake() override;
    void Start() override;
    /// Near an end of the swing, sends the motor towards the other end.
    void FixedUpdate() override;
};

}  // namespace game
