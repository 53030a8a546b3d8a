/*
 * Loads a tracked vehicle's drive numbers, finds its grab hinge, prepares the level start and
 * rotates the gear pictures. SetUpTracked and TurnGears are left for derived classes to call.
 */
#include "game/vehicles/TrackedBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/HingeJoint2D.h"

namespace game {

void TrackedBase::SetUpTracked() {
    SetDriveNumbers(facing_.Id, facing_.TopSpeed, facing_.Torque, facing_.BrakeForce);
    hingeGrab = HingeOf(Grab, "Grab");
}

engine::HingeJoint2D* TrackedBase::HingeOf(engine::GameObject* part, const char* what) const {
    engine::HingeJoint2D* hinge = part ? part->GetComponent<engine::HingeJoint2D>() : nullptr;
    // A null part and a part without a hinge log the same line, and both return null.
    if (!hinge) engine::Log::Write(std::string("Tracked vehicle: ") + gameObject().Path() + " has no " + what +
                                   " with a HingeJoint2D");
    return hinge;
}

void TrackedBase::Start() {
    SetCenterOfMassFromMarker();
    ApplyStartTuning();
}

void TrackedBase::TurnGears(float sign) {
    // At speed 2 and sign 1, each gear turns by -2 degrees per call.
    const float degrees = -ChassisVelocityX() * sign;
    for (engine::GameObject* gear : {GearUp, GearFront, GearRear})
        if (gear) gear->transform.SetLocalRotation(gear->transform.LocalRotation() + degrees);
}

}  // namespace game
