/*
 * Button calls only store a direction; the fixed step reads it and either adds torque to the
 * wheels or slows them.
 */
#include "app/demo/DemoDriveScript.h"

#include "engine/physics/Rigidbody2D.h"

namespace app {

void DemoDriveScript::DrivePressed(int direction) { direction_ = direction > 0 ? 1 : -1; }

void DemoDriveScript::DriveReleased() { direction_ = 0; }

void DemoDriveScript::FixedUpdate() {
    for (engine::Rigidbody2D* wheel : Wheels) {
        if (!wheel) continue;
        // Released wheels keep 95% of their spin each step: 10 becomes 9.5, then 9.025.
        if (direction_ == 0) wheel->setAngularVelocity(wheel->angularVelocity() * 0.95f);
        else wheel->AddTorque(-static_cast<float>(direction_) * Torque);
    }
}

void DemoDriveScript::Declare(engine::TypeBuilder<DemoDriveScript>& t) {
    t.Field("Wheels", &DemoDriveScript::Wheels)
        .Field("Torque", &DemoDriveScript::Torque, 0.0, 1e6)
        .Method("DrivePressed", &DemoDriveScript::DrivePressed)
        .Method("DriveReleased", &DemoDriveScript::DriveReleased);
}

}  // namespace app
