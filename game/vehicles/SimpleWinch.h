#pragma once

namespace engine {
class DistanceJoint2D;
}

namespace game {

/// The simple winch: the up button shortens the wire down to kShortestWire, the down button
/// pays it out up to the vehicle's longest wire, but not while the hook touches anything.
/// Each held step moves the wire by one `speed` (world units per physics step), so the last
/// step may pass the end by less than that.
class SimpleWinch {
public:
    static constexpr float kShortestWire = 0.5f;

    /// One physics step of the active vehicle; a missing wire is ignored.
    static void Step(engine::DistanceJoint2D* wire, bool up, bool down, bool hookTouches, float speed,
                     float longestWire);
};

}  // namespace game
