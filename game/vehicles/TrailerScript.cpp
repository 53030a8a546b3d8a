#include "game/vehicles/TrailerScript.h"

namespace game {

namespace {

constexpr int kTrailerId = 27;

}  // namespace

void TrailerScript::Declare(engine::TypeBuilder<TrailerScript>& t) {
    t.Field("RimFrontWheel", &TrailerScript::RimFrontWheel);
}

// Only the id: the trailer has no drive numbers and leaves CameraTarget unset.
void TrailerScript::Awake() {
    BaseCarScript::Awake();
    Id = kTrailerId;
}

void TrailerScript::Update() { MoveRimToWheel(RimFrontWheel, 0); }

}  // namespace game
