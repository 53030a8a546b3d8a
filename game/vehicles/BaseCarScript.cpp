/*
 * Turns the level's control state into wheel torque, braking and freezing, and applies per-level
 * tuning and task prompts. Awake caches the level manager and the chassis body, on which nearly
 * everything later depends; without a manager the vehicle only holds still. DriveStep then works
 * on the wheels through virtual methods, so a derived class can alter each of them. HandbrakeIsOn
 * and the frozen wheels are separate states: clearing the flag alone does not free a wheel.
 */
#include "game/vehicles/BaseCarScript.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/level/ControlState.h"
#include "game/level/LapTimeManagerScript.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

// Null for a null object as well as for one without a body, so the wheel loops can skip unset
// entries.
engine::Rigidbody2D* BodyOf(engine::GameObject* object) {
    return object ? object->GetComponent<engine::Rigidbody2D>() : nullptr;
}

}  // namespace

void BaseCarScript::Declare(engine::TypeBuilder<BaseCarScript>& t) {
    // LapTimeManager and rb are found when the vehicle is created, not scene data.
    t.Field("Id", &BaseCarScript::Id, 0, 27)
        .Field("Car", &BaseCarScript::Car)
        .Field("CameraTarget", &BaseCarScript::CameraTarget)
        .Field("CenterOfMass", &BaseCarScript::CenterOfMass)
        .Field("Wheels", &BaseCarScript::Wheels)
        .Field("TopSpeed", &BaseCarScript::TopSpeed, 0.0)
        .Field("Torque", &BaseCarScript::Torque, 0.0)
        .Field("BrakeForce", &BaseCarScript::BrakeForce, 0.0, 1.0)
        .Field("InputEnabled", &BaseCarScript::InputEnabled)
        .Field("ItemIsGrabbed", &BaseCarScript::ItemIsGrabbed)
        .Field("HandbrakeIsOn", &BaseCarScript::HandbrakeIsOn);
}

void BaseCarScript::Awake() {
    engine::GameObject* manager = gameObject().GetScene().Find("LapTimeManager");
    LapTimeManager = manager ? manager->GetComponent<LapTimeManagerScript>() : nullptr;
    if (!LapTimeManager)
        engine::Log::Write("BaseCarScript: " + gameObject().Path() +
                           " found no LapTimeManager; it will hold still and report no load");
    // Car must be assigned before this runs; a later change of Car does not update rb.
    rb = BodyOf(Car);
    if (Car && !rb) engine::Log::Write("BaseCarScript: " + gameObject().Path() + " has a Car without a Rigidbody2D");
}

void BaseCarScript::SetDriveNumbers(int id, float topSpeed, float torque, float brakeForce) {
    Id = id;
    TopSpeed = topSpeed;
    Torque = torque;
    BrakeForce = brakeForce;
    // Copies the pointer as it is now, so Car has to be set before this call.
    CameraTarget = Car;
}

void BaseCarScript::AddTorqueToWheels(float torque) {
    // Freed first, since a freeze left by the handbrake or an inactive step would keep the torque
    // from turning the wheels.
    LockWheels(false);
    // Reversing against the motion from the keyboard bites twice as hard; touch never does.
    const engine::Input& input = engine::Engine::Current().GetInput();
    const float vx = ChassisVelocityX();
    // Looks at the key and the motion, not at the sign of `torque`: at vx = -3 with "d" held, a
    // torque of -50 is applied as -100. At a standstill nothing is doubled.
    const bool reversing = (vx < 0.0f && input.GetKey("d")) || (vx > 0.0f && input.GetKey("a"));
    const float factor = reversing ? 2.0f : 1.0f;
    for (engine::GameObject* wheel : Wheels) {
        engine::Rigidbody2D* body = BodyOf(wheel);
        // Each wheel is judged by its own spin, so one spinning freely in the air is cut off while
        // the others still pull.
        if (!body || std::abs(body->angularVelocity()) >= kMaxWheelSpin) continue;
        body->AddTorque(factor * torque);
    }
}

// The factor applies once per call, so braking builds up over the steps: with 0.9, a spin of 500
// becomes 450, then 405.
void BaseCarScript::SlowDown(float brakeForce) {
    for (engine::GameObject* wheel : Wheels)
        if (engine::Rigidbody2D* body = BodyOf(wheel)) body->setAngularVelocity(body->angularVelocity() * brakeForce);
}

void BaseCarScript::LockWheels(bool locked) {
    for (engine::GameObject* wheel : Wheels)
        if (engine::Rigidbody2D* body = BodyOf(wheel)) body->setFreezeRotation(locked);
}

void BaseCarScript::DisableAllMovements() {
    if (LapTimeManager && LapTimeManager->LevelCompleted)
        SlowDown(BrakeForce);
    else
        LockWheels(true);
}

void BaseCarScript::LoadAreaStay(engine::Collider2D& other) {
    if (LapTimeManager) LapTimeManager->CheckIfCornerColliderSTAYsInsideCheckingCollider(other, Id);
}

void BaseCarScript::LoadAreaExit(engine::Collider2D& other) {
    if (LapTimeManager) LapTimeManager->CheckIfCornerColliderEXITsCheckingCollider(other);
}

// An inactive step returns before the copying, so the caller's flags keep their last values.
bool BaseCarScript::DriveStep(DriveFlags flags) {
    const ControlState* controls = Controls();
    if (!InputEnabled || !controls) {
        DisableAllMovements();
        return false;
    }
    flags.Left = controls->BtnLeftTouched;
    flags.Right = controls->BtnRightTouched;
    if (flags.Handbrake) flags.Handbrake->Flag = controls->BtnHandbrakeTouched;
    const bool hasHandbrake = flags.Handbrake && flags.Handbrake->TouchIdCheck;

    // The touch id tells a new press from a held one: with id 4 and a stored 3 the brake toggles
    // and 4 is stored; on the next step both are 4 and nothing happens.
    if (hasHandbrake && flags.Handbrake->Flag && controls->TouchIdHandbrake != *flags.Handbrake->TouchIdCheck)
        ToggleHandbrake(controls->TouchIdHandbrake, *flags.Handbrake->TouchIdCheck);

    // A drive press while the handbrake is on only releases it; the wheels stay frozen until
    // the next torque step frees them.
    if (flags.Left) {
        if (hasHandbrake && HandbrakeIsOn)
            HandbrakeIsOn = false;
        else if (ChassisVelocityX() > -TopSpeed)
            AddTorqueToWheels(Torque);
    }
    // Not an else branch: with both buttons held, the two equal torques cancel out while the speed
    // is within both limits. At the limit itself the vehicle coasts, as a held button also keeps
    // SlowDown from running.
    if (flags.Right) {
        if (hasHandbrake && HandbrakeIsOn)
            HandbrakeIsOn = false;
        else if (ChassisVelocityX() < TopSpeed)
            AddTorqueToWheels(-Torque);
    }
    if (!flags.Left && !flags.Right) SlowDown(BrakeForce);
    return true;
}

void BaseCarScript::ToggleHandbrake(int touchIdHandbrake, int& touchIdCheck) {
    if (HandbrakeIsOn) {
        HandbrakeIsOn = false;
        LockWheels(false);
        AddTorqueToWheels(1.0f);  // a nudge so the freed wheels wake and roll
    } else {
        HandbrakeIsOn = true;
        LockWheels(true);
    }
    touchIdCheck = touchIdHandbrake;
}

void BaseCarScript::SetCenterOfMassFromMarker() {
    if (!rb || !CenterOfMass) {
        engine::Log::Write("BaseCarScript: " + gameObject().Path() +
                           " needs Car with a body and CenterOfMass to set its centre of mass");
        return;
    }
    rb->setCenterOfMass(CenterOfMass->transform.LocalPosition());
}

// The first row for the level wins. Numbers the row leaves unset keep their present value, and
// torqueMult scales only a torque taken from the row: 30 with a multiplier of 2 gives 60. The
// result points into `table`, which must outlive it.
const LevelTuning* BaseCarScript::ApplyLevelTuning(std::span<const LevelTuning> table, float torqueMult) {
    for (const LevelTuning& row : table) {
        if (!IsCurrentLevel(row.World, row.Levels)) continue;
        if (row.TopSpeed) TopSpeed = *row.TopSpeed;
        if (row.Torque) Torque = torqueMult * *row.Torque;
        if (row.BrakeForce) BrakeForce = *row.BrakeForce;
        return &row;
    }
    return nullptr;
}

void BaseCarScript::ShowTaskPrompts(std::span<const TaskPrompt> table) {
    if (!LapTimeManager) return;
    for (const TaskPrompt& row : table) {
        if (!IsCurrentLevel(row.World, row.Levels)) continue;
        // The first row for the current level ends the search, whether or not its text is shown.
        if (!LapTimeManager->CheckIfAllItemsAreInsideThisCarsCheckingCollider(Id)) return;
        bool& latch = row.Phase == PromptPhase::Phase1 ? LapTimeManager->Phase1 : LapTimeManager->Phase2;
        if (latch) return;
        // The latch belongs to the level manager, so vehicles of one level share it and a phase's
        // text appears once among them.
        latch = true;
        LapTimeManager->ShowPrompt(row.Text, row.ShowDestroyBtnArrow);
        return;
    }
}

void BaseCarScript::MoveRimToWheel(engine::GameObject* rim, size_t wheel) const {
    // A rim for an axle the vehicle lacks is ignored: with two wheels, index 2 does nothing.
    if (!rim || wheel >= Wheels.size() || !Wheels[wheel]) return;
    rim->transform.SetPosition(Wheels[wheel]->transform.Position());
}

// Points into the manager's own state, so it always shows current values and must not be kept
// longer than the manager.
const ControlState* BaseCarScript::Controls() const { return LapTimeManager ? &LapTimeManager->Controls : nullptr; }

float BaseCarScript::ChassisVelocityX() const { return rb ? rb->velocity().x : 0.0f; }

// World and level must both match: world 2 with levels {3, 5} fits level 5 of world 2 but not of
// world 1. Without a manager no level matches, so tuning rows are not applied.
bool BaseCarScript::IsCurrentLevel(int world, std::span<const int> levels) const {
    if (!LapTimeManager || LapTimeManager->WorldNumber != world) return false;
    return std::find(levels.begin(), levels.end(), LapTimeManager->LevelNumber) != levels.end();
}

}  // namespace game
