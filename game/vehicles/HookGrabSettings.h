#pragma once

#include "engine/core/Vec2.h"

namespace game {

/// What tells the hook-grab variants apart. One HookGrab component serves every hook; each
/// vehicle family's hook class passes its row of HookGrabVariants.
struct HookGrabSettings {
    /// The joint made between hook and item: a short rod, or a pin the item swings on.
    enum class JointKind { Distance, Hinge };

    JointKind Joint = JointKind::Hinge;
    /// Where the item is held, in the hook object's local coordinates.
    engine::Vec2 Anchor{};
    /// Length of the rod of a distance joint (world units).
    float Distance = 0.05f;
    /// Seconds of game time after a release in which the hook takes nothing.
    float DropPause = 0.5f;
    /// The hook's collider is off during the pause, so the released item falls clear.
    bool ColliderOffDuringPause = true;
    /// The release also lifts the grab flag: grabbing again needs a new press.
    bool ReleaseClearsGrabButton = false;
    /// The held item's IsGrabbed follows the hold.
    bool MarksItemGrabbed = false;
};

/// The rows of the hook-grab variants, one per vehicle family.
namespace HookGrabVariants {

inline constexpr HookGrabSettings kExcavatorWithHook{
    .Joint = HookGrabSettings::JointKind::Distance, .Anchor = {0.0f, -1.35f}, .Distance = 0.05f};
inline constexpr HookGrabSettings kExcavatorWithTelescope{
    .Joint = HookGrabSettings::JointKind::Hinge, .Anchor = {0.0f, -1.1f}, .MarksItemGrabbed = true};
/// The flipped telescope's hook hangs the other way up in its prefab, hence the positive y.
inline constexpr HookGrabSettings kExcavatorWithTelescopeFlipped{
    .Joint = HookGrabSettings::JointKind::Hinge, .Anchor = {0.0f, 1.35f}, .MarksItemGrabbed = true};
inline constexpr HookGrabSettings kCraneWithHook{.Joint = HookGrabSettings::JointKind::Hinge,
                                                 .Anchor = {0.0f, -1.15f},
                                                 .DropPause = 0.25f,
                                                 .ReleaseClearsGrabButton = true};
inline constexpr HookGrabSettings kDroneWithHook{.Joint = HookGrabSettings::JointKind::Hinge,
                                                 .Anchor = {0.0f, -0.7f},
                                                 .ColliderOffDuringPause = false,
                                                 .ReleaseClearsGrabButton = true};

}  // namespace HookGrabVariants

}  // namespace game
