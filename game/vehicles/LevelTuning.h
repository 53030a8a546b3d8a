#pragma once

#include <optional>
#include <vector>

namespace game {

/// One row of a vehicle's level-start tuning: for these levels of this world, the drive
/// numbers that differ from the vehicle's creation values.
struct LevelTuning {
    int World = 0;
    std::vector<int> Levels{};
    std::optional<float> TopSpeed{};     // world units per second
    std::optional<float> Torque{};       // N·m per wheel
    std::optional<float> BrakeForce{};   // factor per physics step
    std::optional<float> LoaderSpeed{};  // degrees per second; applied by the vehicle that has one
    std::optional<float> ArmSpeed{};     // degrees per second; vehicles with an arm and a grab
    std::optional<float> GrabSpeed{};    // degrees per second
    // Arm motor speeds (degrees per second) and the winch's wire change per physics step,
    // applied by the excavators that have them; SpeedArm1 is the boom.
    std::optional<float> SpeedArm1{};
    std::optional<float> SpeedArm2{};
    std::optional<float> SpeedGrab{};
    std::optional<float> HookMovementSpeed{};
};

}  // namespace game
