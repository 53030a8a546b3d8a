#include "game/vehicles/VanScript.h"

namespace game {

void VanScript::Declare(engine::TypeBuilder<VanScript>& t) {
    t.Field("RimFrontWheel", &VanScript::RimFrontWheel)
        .Field("RimRearWheel", &VanScript::RimRearWheel)
        .Field("Left", &VanScript::Left)
        .Field("Right", &VanScript::Right);
}

void VanScript::Awake() {
    BaseCarScript::Awake();
    SetDriveNumbers(12, 7.0f, 65.0f, 0.85f);
}

void VanScript::Start() { SetCenterOfMassFromMarker(); }

void VanScript::FixedUpdate() { DriveStep({Left, Right}); }

void VanScript::Update() {
    MoveRimToWheel(RimFrontWheel, 0);
    MoveRimToWheel(RimRearWheel, 1);
}

}  // namespace game
