#include "game/props/KiikkuScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/props/LevelSpeedTable.h"
#include "game/props/MotorShuttle.h"
#include "game/props/PropLevel.h"

namespace game {

namespace {
const LevelSpeedTable kSpeeds{2.0f, {{.World = 7, .Level = 6, .Speed = 2.5f}}};
}  // namespace

void KiikkuScript::Awake() {
    LapTimeManager = PropLevel::Find(*this, "KiikkuScript");
    hinge = gameObject().GetComponent<engine::HingeJoint2D>();
    if (!hinge) engine::Log::Write("KiikkuScript: " + gameObject().Path() + " has no HingeJoint2D; it stays put");
}

void KiikkuScript::Start() { Speed = kSpeeds.For(LapTimeManager); }

void KiikkuScript::FixedUpdate() {
    if (!hinge) return;
    // At its slowest (2 degrees per second) the platform turns no faster than the physics
    // engine's sleep threshold: asleep, it would stop mid-swing for good.
    if (engine::Rigidbody2D* body = hinge->attachedRigidbody()) body->WakeUp();
    if (const auto speed = MotorShuttle::TurnSpeed(hinge->jointAngle(), hinge->limits(), Speed))
        hinge->setMotorSpeed(*speed);
}

}  // namespace game
