#pragma once

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

namespace game {

/// A vehicle as the level and the screens above it see it: which car button it answers to,
/// whether it has the input, what the camera follows and what its HUD pictures show. The
/// vehicle classes derive from it through BaseCarScript, which declares these fields.
class LevelVehicle : public engine::Component {
public:
    /// Vehicle id: the car button's slot (0..26); the trailer carries 27.
    int Id = 0;
    /// True only for the vehicle the player drives.
    bool InputEnabled = false;
    /// What the level camera follows.
    engine::GameObject* CameraTarget = nullptr;
    bool ItemIsGrabbed = false;
    bool HandbrakeIsOn = false;

    /// A vehicle destroyed outright (the destroy button only hides one) leaves the level's
    /// lists, so that nothing is left pointing at it.
    void OnDestroy() override;
};

}  // namespace game
