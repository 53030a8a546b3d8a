/*
 * Gathers the joint handling that excavators share, as static functions without state of their
 * own. The lookups may return null after logging, and both Stop overloads accept null entries, so
 * a caller can store the results and pass them on unchecked.
 */
#include "game/vehicles/ExcavatorJoints.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/SliderJoint2D.h"
#include "game/vehicles/BaseCarScript.h"
#include "game/vehicles/LevelTuning.h"

namespace game {

namespace {

template <class Joint>
Joint* Find(const BaseCarScript& owner, engine::GameObject* part, const std::string& field, const char* kind) {
    // A missing part and a part without the joint end the same way: null and one log line per
    // lookup, naming the owner's path and the field.
    Joint* joint = part ? part->GetComponent<Joint>() : nullptr;
    if (!joint)
        engine::Log::Write("Excavator: " + owner.gameObject().Path() + " has no " + field + " with a " + kind +
                           "; that part will not move");
    return joint;
}

}  // namespace

engine::HingeJoint2D* ExcavatorJoints::Hinge(const BaseCarScript& owner, engine::GameObject* part,
                                             const std::string& field) {
    return Find<engine::HingeJoint2D>(owner, part, field, "HingeJoint2D");
}

engine::SliderJoint2D* ExcavatorJoints::Slider(const BaseCarScript& owner, engine::GameObject* part,
                                               const std::string& field) {
    return Find<engine::SliderJoint2D>(owner, part, field, "SliderJoint2D");
}

void ExcavatorJoints::Stop(std::initializer_list<engine::HingeJoint2D*> hinges) {
    // The motor speed goes to zero and the motor itself is not switched off, so a later speed is
    // enough to move the joint again.
    for (engine::HingeJoint2D* hinge : hinges)
        if (hinge) hinge->setMotorSpeed(0.0f);
}

void ExcavatorJoints::Stop(std::initializer_list<engine::SliderJoint2D*> sliders) {
    for (engine::SliderJoint2D* slider : sliders)
        if (slider) slider->setMotorSpeed(0.0f);
}

void ExcavatorJoints::ApplyArmSpeeds(const LevelTuning& row, float& speedArm1, float& speedArm2, float& speedGrab) {
    // Presence is tested, not the value: a row with only SpeedArm1 = 7 changes the first speed and
    // leaves the caller's other two as they were.
    if (row.SpeedArm1) speedArm1 = *row.SpeedArm1;
    if (row.SpeedArm2) speedArm2 = *row.SpeedArm2;
    if (row.SpeedGrab) speedGrab = *row.SpeedGrab;
}

}  // namespace game
