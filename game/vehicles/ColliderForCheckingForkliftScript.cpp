/*
 * Makes an object follow the height of `Lift`. `Start` records both starting heights and `Update`
 * works from them, so `Start` must run first.
 */
#include "game/vehicles/ColliderForCheckingForkliftScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace game {

void ColliderForCheckingForkliftScript::Declare(engine::TypeBuilder<ColliderForCheckingForkliftScript>& t) {
    t.Field("Lift", &ColliderForCheckingForkliftScript::Lift);
}

void ColliderForCheckingForkliftScript::Start() {
    if (!Lift) {
        engine::Log::Write("ColliderForCheckingForkliftScript: " + gameObject().Path() + " has no Lift to follow");
        return;
    }
    InitialYPosForLift = Lift->transform.Position().y;
    InitialYPosForThis = transform().Position().y;
}

void ColliderForCheckingForkliftScript::Update() {
    if (!Lift) return;
    const engine::Vec2 here = transform().Position();
    // Measured from the starting heights, so no error builds up over frames: starting at 1 with
    // `Lift` at 2, a `Lift` now at 3.5 puts this object at 2.5.
    transform().SetPosition({here.x, InitialYPosForThis + (Lift->transform.Position().y - InitialYPosForLift)});
}

}  // namespace game
