#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"

#include <cstdint>

namespace engine {
class HingeJoint2D;
}

namespace game {

/// Which way the door's hinge opens: on a Normal door the angle grows as it opens, on a
/// Flipped (mirrored) door it shrinks.
enum class BackDoorType : int32_t { Normal = 0, Flipped = 1 };

/// The trailer's back door: it swings freely until it has opened to within 3 degrees of its
/// open limit once, then stays fixed near that limit for the rest of the level.
class TrailerBackDoorScript : public engine::Component {
public:
    /// How close (degrees) the door must come to its limit to be fixed.
    static constexpr float kFixMargin = 3.0f;
    /// The range (degrees) the fixed door may still swing in.
    static constexpr float kFixedRange = 5.0f;

    BackDoorType backDoorType = BackDoorType::Normal;
    /// The door's hinge on this object, taken at level start.
    engine::HingeJoint2D* HJBackDoor = nullptr;
    bool closed = false;

    static void Declare(engine::TypeBuilder<TrailerBackDoorScript>& t);

    void Start() override;
    void Update() override;
};

}  // namespace game
