#include "game/vehicles/TrailerBackDoorScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/HingeJoint2D.h"

namespace game {

void TrailerBackDoorScript::Declare(engine::TypeBuilder<TrailerBackDoorScript>& t) {
    t.Field("backDoorType", &TrailerBackDoorScript::backDoorType, 0, 1).Field("closed", &TrailerBackDoorScript::closed);
}

void TrailerBackDoorScript::Start() {
    HJBackDoor = gameObject().GetComponent<engine::HingeJoint2D>();
    if (!HJBackDoor) engine::Log::Write("TrailerBackDoorScript: " + gameObject().Path() + " has no HingeJoint2D");
}

// A Normal door opens toward its upper limit. A Flipped door is mirrored, so it opens toward
// its lower limit; hinge limits always keep min <= max, so the mirrored door is fixed in the
// mirrored range [min, min + 5] rather than in a range written the other way round.
void TrailerBackDoorScript::Update() {
    if (closed || !HJBackDoor) return;
    engine::JointLimits2D limits = HJBackDoor->limits();
    const float angle = HJBackDoor->jointAngle();
    if (backDoorType == BackDoorType::Normal) {
        if (angle <= limits.max - kFixMargin) return;
        limits.min = limits.max - kFixedRange;
    } else {
        if (angle >= limits.min + kFixMargin) return;
        limits.max = limits.min + kFixedRange;
    }
    closed = true;
    HJBackDoor->setLimits(limits);
    HJBackDoor->setUseMotor(true);
}

}  // namespace game
