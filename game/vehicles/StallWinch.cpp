/*
 * Steps one vehicle's wire length and meters lowering by how the hook moves. State holds
 * references, so its by-value copies still write the vehicle's own timer fields, which carry the
 * window from one step to the next.
 */
#include "game/vehicles/StallWinch.h"

#include "engine/core/GameObject.h"
#include "engine/physics/DistanceJoint2D.h"
#include "engine/physics/Rigidbody2D.h"

#include <cmath>

namespace game {

bool StallWinch::Step(const Rig& rig, State state, bool up, bool down, float now) {
    if (!rig.Wire) return false;
    bool shortened = false;
    if (up) {
        // Hoisting closes the lowering window, so the next lowering step opens a fresh one.
        state.HookTimerStarted = false;
        if (rig.Wire->distance() > kShortestWire) {
            rig.Wire->setDistance(rig.Wire->distance() - rig.Speed);
            shortened = true;
        }
    }
    if (down) Lower(rig, state, now);
    if (!up && !down) state.HookTimerStarted = false;
    return shortened;
}

void StallWinch::Lower(const Rig& rig, State state, float now) {
    const float tipY = rig.HookTip ? rig.HookTip->transform.Position().y : 0.0f;
    if (!state.HookTimerStarted) {
        state.HookTimerStarted = true;
        state.HookTimerStartTime = now;
        state.HookYStartValue = tipY;
    }
    if (now - state.HookTimerStartTime < kWindow) {
        PayOut(rig);
        return;
    }
    const bool swinging = rig.Hook && std::abs(rig.Hook->velocity().x) > kSwingSpeed;
    // With a threshold of 0.02, a tip that went from y 3.00 to 2.97 is sinking.
    const bool sinking = state.HookYStartValue - tipY >= rig.DescentThreshold;
    if (!swinging && !sinking) return;  // resting: no more wire until the hook moves again
    // Movement also restarts the window, giving another kWindow of unchecked lowering.
    PayOut(rig);
    state.HookTimerStartTime = now;
    state.HookYStartValue = tipY;
}

void StallWinch::PayOut(const Rig& rig) {
    if (rig.Wire->distance() < kLongestWire) rig.Wire->setDistance(rig.Wire->distance() + rig.Speed);
}

}  // namespace game
