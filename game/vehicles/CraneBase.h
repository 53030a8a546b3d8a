#pragma once

#include "engine/physics/DistanceJoint2D.h"
#include "engine/render/LineRenderer.h"
#include "game/vehicles/BaseCarScript.h"
#include "game/vehicles/SwingDamper.h"

#include <optional>
#include <span>
#include <string>

namespace engine {
class Rigidbody2D;
class SliderJoint2D;
}  // namespace engine

namespace game {

class HookGrab;

/// The stationary crane in both facings: left and right run a trolley along the jib with a
/// gentle acceleration and a coasting stop, the right-panel arrows hoist and lower the hook on
/// its wire, and the hook (CraneWithHookGrab) catches and lets go of items. The hook and its
/// load settle after the trolley stops (SwingDamper); letting go of a load set down on a slack
/// wire takes the slack in. The camera follows the hook. The crane has no driven wheels.
class CraneBase : public BaseCarScript {
public:
    /// One row of the crane's level-start table; empty values keep the creation values.
    struct WireTuning {
        int World = 0;
        int Level = 0;
        std::optional<int> WireDistance{};
        std::optional<float> HookMovementSpeed{};
    };

    static constexpr float kHorizontalSpeed = 5.0f;    // largest trolley speed, units per second
    static constexpr float kHorizontalSpeedInc = 0.2f;  // trolley speed change per held step
    static constexpr float kHookMovementSpeed = 0.06f;  // wire length change per held step
    static constexpr int kWireDistance = 21;            // longest wire
    /// Below this trolley speed a coasting trolley stops at once.
    static constexpr float kCoastStopSpeed = 1.0f;
    static constexpr float kCoastFactor = 0.9f;
    /// How fast the hook and its load settle once the trolley stops.
    static constexpr SwingDamper::Rates kSwingDamping = SwingDamper::HookOnWire();

    /// The trolley; carries the slider joint along the jib.
    engine::GameObject* Arm3 = nullptr;
    /// The hook body (the hook component sits on it).
    engine::GameObject* Grab = nullptr;
    bool Down = false;
    bool Up = false;
    bool Left = false;
    bool Right = false;
    bool Drop = false;
    /// Not used by the crane itself.
    engine::GameObject* Item = nullptr;
    engine::LineRenderer* LRWire = nullptr;
    engine::GameObject* WireStartPosition = nullptr;
    engine::GameObject* WireEndPosition = nullptr;
    /// Holds the hook at wire length.
    engine::DistanceJoint2D* DJ2D = nullptr;
    int WireDistance = kWireDistance;
    float HookMovementSpeed = kHookMovementSpeed;
    /// Set by the hook while it touches anything: no lowering then.
    bool GrabIsCollidingPreventDistanceMovement = false;
    float HorizontalSpeed = kHorizontalSpeed;
    /// The trolley's slider, taken from `Arm3` when the crane is created.
    engine::SliderJoint2D* sliderArm3 = nullptr;
    float horizontalSpeedInc = kHorizontalSpeedInc;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    /// Only the trolley stops; the wire keeps its length and a held item stays on the hook.
    void DisableAllMovements() override;

protected:
    /// `traceTag`: tells the two cranes apart in the log ("1" facing right, "2" mirrored).
    CraneBase(int id, std::span<const WireTuning> tuning, std::string traceTag)
        : id_(id), tuning_(tuning), traceTag_(std::move(traceTag)) {}

    template <class C>
    static void DeclareCrane(engine::TypeBuilder<C>& t) {
        t.Field("Arm3", &C::Arm3)
            .Field("Grab", &C::Grab)
            .Field("Down", &C::Down)
            .Field("Up", &C::Up)
            .Field("Left", &C::Left)
            .Field("Right", &C::Right)
            .Field("Drop", &C::Drop)
            .Field("Item", &C::Item)
            .Field("LRWire", static_cast<engine::LineRenderer* C::*>(&C::LRWire))
            .Field("WireStartPosition", &C::WireStartPosition)
            .Field("WireEndPosition", &C::WireEndPosition)
            .Field("DJ2D", static_cast<engine::DistanceJoint2D* C::*>(&C::DJ2D))
            .Field("WireDistance", &C::WireDistance, 0, 1000)
            .Field("HookMovementSpeed", &C::HookMovementSpeed, 0.0, 10.0)
            .Field("GrabIsCollidingPreventDistanceMovement", &C::GrabIsCollidingPreventDistanceMovement)
            .Field("HorizontalSpeed", &C::HorizontalSpeed, 0.0, 100.0)
            .Field("horizontalSpeedInc", &C::horizontalSpeedInc, 0.0, 100.0);
    }

private:
    void MoveTrolley();
    void SettleSwing();
    void TakeUpSlackOnRelease();
    void LogHoist(bool wasUp);

    int id_;
    std::span<const WireTuning> tuning_;
    std::string traceTag_;
    HookGrab* hook_ = nullptr;
    engine::Rigidbody2D* trolleyBody_ = nullptr;
    engine::Rigidbody2D* hookBody_ = nullptr;
    bool heldLoadLastStep_ = false;
};

}  // namespace game
