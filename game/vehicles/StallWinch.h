#pragma once

namespace engine {
class DistanceJoint2D;
class GameObject;
class Rigidbody2D;
}  // namespace engine

namespace game {

/// The stall-detecting winch of the telescopic arms: hoisting shortens the wire down to
/// kShortestWire; lowering pays out wire for the first kWindow seconds of a press and after
/// that only while the hook visibly sinks or swings, so the wire never goes slack on a hook
/// that rests on the ground or on an item.
class StallWinch {
public:
    static constexpr float kShortestWire = 0.5f;
    static constexpr float kLongestWire = 12.0f;
    /// Seconds of game time in which the hook must sink by the descent threshold.
    static constexpr float kWindow = 0.05f;
    /// Sideways hook speed (world units per second) above which the hook counts as moving.
    static constexpr float kSwingSpeed = 1.0f;

    /// The vehicle's documented winch fields, which this winch reads and writes.
    struct State {
        bool& HookTimerStarted;
        float& HookTimerStartTime;  // game seconds
        float& HookYStartValue;     // world y of the hook tip at the window's start
    };
    /// The parts and numbers of one vehicle's winch.
    struct Rig {
        engine::DistanceJoint2D* Wire = nullptr;
        const engine::GameObject* HookTip = nullptr;
        const engine::Rigidbody2D* Hook = nullptr;
        float Speed = 0.0f;             // wire change per physics step
        float DescentThreshold = 0.0f;  // world units per window
    };

    /// One physics step of the active vehicle at game time `now`. Returns true when the
    /// wire was shortened (the telescope locks its jib then).
    static bool Step(const Rig& rig, State state, bool up, bool down, float now);

private:
    static void Lower(const Rig& rig, State state, float now);
    static void PayOut(const Rig& rig);
};

}  // namespace game
