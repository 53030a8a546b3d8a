/*
 * Flies the drone from the touch buttons: each physics step copies them into fields, turns the
 * direction buttons into forces on the body and passes the grab buttons to the winch, which works
 * on the wire's joint. Awake sets the defaults and gives the hook the address of the contact flag
 * that the winch step reads; Start must follow it, because it overwrites two of those defaults on
 * some levels. Update only draws the wire. A hard enough blade hit leads to Crash, whose
 * IsDestroyed flag then blocks both steering and a second crash.
 */
#include "game/vehicles/DroneScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/DistanceJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/Renderer.h"
#include "game/camera/CameraScript.h"
#include "game/level/ControlState.h"
#include "game/level/LapTimeManagerScript.h"
#include "game/vehicles/HookGrab.h"
#include "game/vehicles/PropelScript.h"
#include "game/vehicles/SimpleWinch.h"
#include "game/vehicles/WirePicture.h"

namespace game {

namespace {

// Hides an object's pictures and takes its colliders out of the world.
void SwitchOff(engine::GameObject* object) {
    // Crash passes Grab without checking it, so a missing hook has to be accepted here.
    if (!object) return;
    for (engine::Renderer* r : object->GetComponents<engine::Renderer>()) r->SetEnabled(false);
    for (engine::Collider2D* c : object->GetComponents<engine::Collider2D>()) c->SetEnabled(false);
}

}  // namespace

void DroneScript::Declare(engine::TypeBuilder<DroneScript>& t) {
    using T = DroneScript;
    t.Field("Grab", &T::Grab)
        .Field("Left", &T::Left)
        .Field("Right", &T::Right)
        .Field("Up", &T::Up)
        .Field("Down", &T::Down)
        .Field("GrabUp", &T::GrabUp)
        .Field("GrabDown", &T::GrabDown)
        .Field("LRWire", &T::LRWire)
        .Field("WireStartPosition", &T::WireStartPosition)
        .Field("WireEndPosition", &T::WireEndPosition)
        .Field("DJ2D", &T::DJ2D)
        .Field("GrabIsCollidingPreventDistanceMovement", &T::GrabIsCollidingPreventDistanceMovement)
        .Field("IsDestroyed", &T::IsDestroyed)
        .Field("propelScript1", &T::propelScript1)
        .Field("propelScript2", &T::propelScript2);
}

void DroneScript::Awake() {
    BaseCarScript::Awake();
    Id = 26;
    TopSpeed = kTopSpeed;
    acc = kAcc;
    CameraTarget = Car;
    WireDistance = kWireDistance;
    HookMovementSpeed = kHookMovementSpeed;
    layerSiipiratas = engine::Layers::NameToLayer("Siipiratas");
    const auto& children = gameObject().Children();
    // Only the first child is looked at, so the order of the children matters; without children
    // the crash simply plays no effect.
    explosion = children.empty() ? nullptr : children.front()->GetComponent<engine::ParticleBurst>();
    // The hook keeps reporting into this drone's own field, which is how a contact on another
    // object reaches the winch in FixedUpdate.
    if (HookGrab* hook = Grab ? Grab->GetComponent<HookGrab>() : nullptr)
        hook->ReportContactTo(&GrabIsCollidingPreventDistanceMovement);
    else
        engine::Log::Write("Drone: " + gameObject().Path() + " has no Grab with a hook component");
}

void DroneScript::Start() {
    // On these levels the per-axis limit drops from 4.5 * 0.75 = 3.375 to 4.0 * 0.75 = 3.0, and
    // each push from 100 to 90.
    if (IsLevel(8, 2) || IsLevel(7, 5) || IsLevel(7, 7) || IsLevel(7, 12)) {
        TopSpeed = 4.0f;
        acc = 90.0f;
    }
}

void DroneScript::FixedUpdate() {
    const ControlState* controls = Controls();
    // The button fields keep their last values on this path, as the copying below is skipped.
    if (!InputEnabled || !controls || IsDestroyed) return BaseCarScript::DisableAllMovements();
    Left = controls->BtnLeftTouched;
    Right = controls->BtnRightTouched;
    Up = controls->BtnRightPanelUpTouched;
    Down = controls->BtnRightPanelDownTouched;
    GrabUp = controls->BtnLeftPanelUpTouched;
    GrabDown = controls->BtnLeftPanelDownTouched;
    Thrust();
    SimpleWinch::Step(DJ2D, GrabUp, GrabDown, GrabIsCollidingPreventDistanceMovement, HookMovementSpeed,
                      static_cast<float>(WireDistance));
}

void DroneScript::Thrust() {
    if (!rb) return;
    const engine::Vec2 v = rb->velocity();
    // The limit stops further pushing but never clamps the velocity: at v.x = 3.5 with a limit of
    // 3.375, Right adds nothing while Left still pushes back.
    const float limit = TopSpeed * kSpeedLimitFactor;
    if (Left && v.x > -limit) rb->AddForce({-acc, 0.0f});
    if (Right && v.x < limit) rb->AddForce({acc, 0.0f});
    // Braking depends on the horizontal buttons alone. Letting go of Up and Down just ends the
    // vertical force, and holding Left and Right together applies both forces instead of braking.
    if (!Left && !Right) SlowDown(BrakeForce);
    if (Up && v.y < limit) rb->AddForce({0.0f, acc});
    if (Down && v.y > -limit) rb->AddForce({0.0f, -acc});
}

void DroneScript::Update() { WirePicture::Draw(LRWire, WireStartPosition, WireEndPosition); }

void DroneScript::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (!IsLevel(8, 6) || !collision.gameObject || IsDestroyed) return;
    // A negative index means the layer was not found, so no object may count as a blade then.
    if (collision.gameObject->Layer() != layerSiipiratas || layerSiipiratas < 0) return;
    // IsLevel returned true above, so LapTimeManager is not null here or in Crash. A finished
    // level can no longer be lost to a blade.
    if (LapTimeManager->LevelCompleted) return;
    const engine::Vec2 v = collision.relativeVelocity;
    // Comparing squares avoids a root; the threshold of 5 is a speed of about 2.24. A relative
    // velocity of (2, 1) gives exactly 5 and is survived, (2, 2) gives 8 and crashes.
    if (engine::Vec2::Dot(v, v) <= kCrashSpeedSquared) return;
    Crash();
}

void DroneScript::Crash() {
    // Set first, so that a further collision returns early and the next FixedUpdate disables the
    // movements.
    IsDestroyed = true;
    if (explosion) explosion->Play();
    SwitchOff(&gameObject());
    SwitchOff(Grab);
    if (LRWire) LRWire->SetEnabled(false);
    if (DJ2D) DJ2D->SetEnabled(false);
    for (PropelScript* propeller : {propelScript1, propelScript2})
        if (propeller) propeller->gameObject().SetActive(false);
    LapTimeManager->SetAllCarInputEnablesFalse();
    if (CameraScript* camera = LapTimeManager->ScriptForCamera) camera->Shake();
    engine::Log::Write("Drone: crashed into the wind-turbine blades");
}

bool DroneScript::IsLevel(int world, int level) const {
    // Without a lap time manager no level matches, so Start keeps the default speeds and
    // collisions are ignored.
    return LapTimeManager && LapTimeManager->WorldNumber == world && LapTimeManager->LevelNumber == level;
}

}  // namespace game
