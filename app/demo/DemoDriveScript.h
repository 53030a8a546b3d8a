#pragma once

#include "engine/core/ComponentType.h"

#include <vector>

namespace engine {
class Rigidbody2D;
}

namespace app {

/// Drives the demo scene's cart: while a drive button is held its wheels get torque.
class DemoDriveScript : public engine::Component {
public:
    std::vector<engine::Rigidbody2D*> Wheels;
    /// Torque per wheel in N·m; positive turns the wheels counter-clockwise (drives left).
    float Torque = 40.0f;

    /// Bound to the drive buttons: direction +1 drives right, -1 left.
    void DrivePressed(int direction);
    void DriveReleased();

    void FixedUpdate() override;

    static void Declare(engine::TypeBuilder<DemoDriveScript>& t);

private:
    int direction_ = 0;
};

}  // namespace app
