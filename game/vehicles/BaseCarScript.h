#pragma once

#include "engine/core/ComponentType.h"
#include "game/level/LevelVehicle.h"
#include "game/vehicles/LevelTuning.h"
#include "game/vehicles/TaskPrompt.h"

#include <optional>
#include <span>
#include <vector>

namespace engine {
class Collider2D;
class GameObject;
class Rigidbody2D;
}  // namespace engine

namespace game {

struct ControlState;
class LapTimeManagerScript;

/// The base of every vehicle: chassis, wheels, drive numbers and the patterns all vehicles
/// share (drive step, handbrake toggle, load-area trigger, task prompts, level-start tuning,
/// wheel rims). Each vehicle class sets its numbers and adds only its own joints.
///
/// Signs: a positive wheel torque turns the wheels counter-clockwise and drives the vehicle
/// left (toward negative x). Angular velocities are in degrees per second.
class BaseCarScript : public LevelVehicle {
public:
    /// Wheels spinning this fast (degrees per second, either way) get no more drive torque.
    static constexpr float kMaxWheelSpin = 1200.0f;

    /// The level manager, found by the object name "LapTimeManager" when the vehicle is created.
    LapTimeManagerScript* LapTimeManager = nullptr;
    /// The chassis; its body is cached in `rb`.
    engine::GameObject* Car = nullptr;
    /// Marker whose local position becomes the chassis body's centre of mass at level start.
    engine::GameObject* CenterOfMass = nullptr;
    /// Wheel objects with their own bodies: 0 front, 1 rear (or middle), 2 rear of three axles.
    std::vector<engine::GameObject*> Wheels;
    /// Horizontal chassis speed (world units per second) above which no torque is added that way.
    float TopSpeed = 0.0f;
    /// Torque added to each wheel per physics step while a drive button is held (N·m).
    float Torque = 0.0f;
    /// Factor (below 1) applied to wheel spin each step when no drive button is held.
    float BrakeForce = 0.0f;
    /// The chassis body, cached from `Car`.
    engine::Rigidbody2D* rb = nullptr;

    static void Declare(engine::TypeBuilder<BaseCarScript>& t);

    /// Creation hook: finds the level manager and caches `rb`. Derived classes call it first.
    void Awake() override;

    /// Frees the wheels, then adds torque (N·m) to every wheel spinning slower than
    /// kMaxWheelSpin; doubled when a keyboard key "a"/"d" reverses against the motion.
    virtual void AddTorqueToWheels(float torque);
    /// Multiplies every wheel's angular velocity by `brakeForce`.
    virtual void SlowDown(float brakeForce);
    /// True freezes every wheel's rotation; false removes all constraints.
    virtual void LockWheels(bool locked);
    /// An inactive vehicle's step: wheels frozen before the level is completed, braked after.
    /// Vehicles with joint motors call this and then stop their motors.
    virtual void DisableAllMovements();

    /// Load-area reports from this vehicle's LoadAreaScript: every collider inside the
    /// checking area goes to the level manager with this vehicle's id.
    void LoadAreaStay(engine::Collider2D& other);
    void LoadAreaExit(engine::Collider2D& other);

protected:
    /// A driving class's copy of the handbrake flag, with the press counter it last toggled
    /// at; a class without `TouchIdCheck` copies the flag but never toggles.
    struct HandbrakeFields {
        bool& Flag;
        int* TouchIdCheck = nullptr;
    };
    /// Where a driving class keeps its copies of the drive flags; `Handbrake` is empty for
    /// classes without that field.
    struct DriveFlags {
        bool& Left;
        bool& Right;
        std::optional<HandbrakeFields> Handbrake{};
    };

    /// The per-physics-step drive: an inactive vehicle runs DisableAllMovements and the call
    /// returns false; otherwise flags are copied, the handbrake toggled, torque added or the
    /// wheels slowed, and it returns true so the caller goes on to its joint motors.
    bool DriveStep(DriveFlags flags);

    /// Creation values of a vehicle class; `CameraTarget` becomes `Car`.
    void SetDriveNumbers(int id, float topSpeed, float torque, float brakeForce);

    /// Level start: moves the chassis centre of mass to the `CenterOfMass` marker.
    void SetCenterOfMassFromMarker();
    /// Applies the row of `table` for the current level, if any, and returns it. A vehicle
    /// whose rows give torque as a multiple of its `torqueMult` passes that multiplier.
    const LevelTuning* ApplyLevelTuning(std::span<const LevelTuning> table, float torqueMult = 1.0f);
    /// Task-text pattern: once every item is inside this vehicle's checking area, shows the
    /// row's text for the current level, once per phase flag.
    void ShowTaskPrompts(std::span<const TaskPrompt> table);
    /// Puts a rim picture on the world position of wheel `wheel`.
    void MoveRimToWheel(engine::GameObject* rim, size_t wheel) const;

    /// The level's control state; null without a level manager.
    const ControlState* Controls() const;
    /// Horizontal chassis velocity (world units per second); 0 without a body.
    float ChassisVelocityX() const;

private:
    void ToggleHandbrake(int touchIdHandbrake, int& touchIdCheck);
    void AddDriveTorque(float torque);
    bool IsCurrentLevel(int world, std::span<const int> levels) const;
};

}  // namespace game
