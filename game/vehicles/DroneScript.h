#pragma once

#include "engine/physics/DistanceJoint2D.h"
#include "engine/render/LineRenderer.h"
#include "game/vehicles/BaseCarScript.h"
#include "game/vehicles/PropelScript.h"

namespace engine {
class ParticleBurst;
}

namespace game {

/// The drone (id 26): flies by pushing its body in four directions up to a speed limit per
/// axis, and carries a hook on a wire of adjustable length (DroneWithHookScript on `Grab`).
/// In world 8 level 6 it crashes into the wind-turbine blades (layer "Siipiratas"): it is
/// hidden and inert, every vehicle loses the input and the camera's shake fails the level.
class DroneScript : public BaseCarScript {
public:
    static constexpr float kTopSpeed = 4.5f;
    static constexpr float kAcc = 100.0f;         // N per thrust button
    static constexpr int kWireDistance = 4;
    static constexpr float kHookMovementSpeed = 0.025f;
    /// Fraction of TopSpeed that limits each axis.
    static constexpr float kSpeedLimitFactor = 0.75f;
    /// Squared relative speed above which a blade destroys the drone.
    static constexpr float kCrashSpeedSquared = 5.0f;

    /// The hook; a child of the drone with its own body, collider and hook component.
    engine::GameObject* Grab = nullptr;
    bool Left = false;
    bool Right = false;
    bool Up = false;
    bool Down = false;
    bool GrabUp = false;
    bool GrabDown = false;
    engine::LineRenderer* LRWire = nullptr;
    engine::GameObject* WireStartPosition = nullptr;
    engine::GameObject* WireEndPosition = nullptr;
    /// Joins hook and drone; its distance is the wire length.
    engine::DistanceJoint2D* DJ2D = nullptr;
    int WireDistance = kWireDistance;
    float HookMovementSpeed = kHookMovementSpeed;
    /// Set by the hook while it touches anything: no lowering then.
    bool GrabIsCollidingPreventDistanceMovement = false;
    /// Force of each thrust button.
    float acc = kAcc;
    bool IsDestroyed = false;
    /// The layer "Siipiratas" (wind-turbine blades), looked up at creation.
    int layerSiipiratas = -1;
    /// The particle effect of the drone's first child, if it has one.
    engine::ParticleBurst* explosion = nullptr;
    PropelScript* propelScript1 = nullptr;
    PropelScript* propelScript2 = nullptr;

    static void Declare(engine::TypeBuilder<DroneScript>& t);

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    /// The crash test, in world 8 level 6 only.
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

private:
    void Thrust();
    void Crash();
    bool IsLevel(int world, int level) const;
};

}  // namespace game
