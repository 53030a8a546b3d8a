/*
 * Sets up the right-facing excavator with a raise sign of +1 and its own press counter.
 */
#include "game/vehicles/ExcavatorWithGrabScript.h"

namespace game {

namespace {

// Against the creation values, torque goes from 90 to 200 and top speed from 6 to 5; the arm
// speeds equal the defaults of 12, 20 and 30.
const LevelTuning kTuning[] = {
    {.World = 3, .Levels = {12}, .TopSpeed = 5, .Torque = 200, .SpeedArm1 = 12, .SpeedArm2 = 20, .SpeedGrab = 30},
};

}  // namespace

ExcavatorWithGrabScript::ExcavatorWithGrabScript()
    : ExcavatorWithGrabBase({.Id = 4, .TopSpeed = 6.0f, .Torque = 90.0f, .BrakeForce = 0.75f, .Tuning = kTuning}, 1.0f,
                            &TouchIdCheckHandbrake) {}

void ExcavatorWithGrabScript::Declare(engine::TypeBuilder<ExcavatorWithGrabScript>& t) {
    DeclareExcavatorWithGrab(t);
    t.Field("TouchIdCheckHandbrake", &ExcavatorWithGrabScript::TouchIdCheckHandbrake);
}

}  // namespace game
