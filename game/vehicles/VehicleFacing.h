#pragma once

#include "game/vehicles/LevelTuning.h"
#include "game/vehicles/TaskPrompt.h"

#include <span>

namespace game {

/// What tells the two facings of one vehicle family apart: the id, the creation drive
/// numbers and the per-level tables. A family base takes it from each of its two classes.
struct VehicleFacing {
    int Id = 0;
    float TopSpeed = 0.0f;    // world units per second
    float Torque = 0.0f;      // N·m per wheel
    float BrakeForce = 0.0f;  // factor per physics step
    std::span<const LevelTuning> Tuning{};
    std::span<const TaskPrompt> Prompts{};
};

}  // namespace game
