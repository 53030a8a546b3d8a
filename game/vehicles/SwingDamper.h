#pragma once

#include <span>

namespace engine {
class Rigidbody2D;
}

namespace game {

/// Settles a load hanging from a trolley the way a crane operator's load settles: every physics
/// step each hanging body loses part of its sideways speed relative to the trolley and part of
/// its turning. A load carried at a steady trolley speed hangs plumb, a jerk of the trolley still
/// sets it swinging, and the swing dies within a few seconds instead of running on for twenty.
class SwingDamper {
public:
    /// Shares of the speeds taken per second.
    struct Rates {
        float Sideways = 0.0f;  // of the sideways speed against the trolley
        float Turning = 0.0f;   // of the angular speed (a load also rocks on the pin of its hook)
    };

    /// A hook on a wire and its load (cranes, telescope excavators): a swing dies within a few
    /// seconds.
    static constexpr Rates HookOnWire() { return {.Sideways = 2.0f, .Turning = 2.0f}; }

    /// One physics step; bodies that are missing or asleep are left alone.
    static void Step(const engine::Rigidbody2D* trolley, std::span<engine::Rigidbody2D* const> hanging, Rates rates);
};

}  // namespace game
