/*
 * Changes a wire joint's length by one fixed step per call and keeps no state; inside both limits,
 * holding both buttons cancels out.
 */
#include "game/vehicles/SimpleWinch.h"

#include "engine/physics/DistanceJoint2D.h"

namespace game {

void SimpleWinch::Step(engine::DistanceJoint2D* wire, bool up, bool down, bool hookTouches, float speed,
                       float longestWire) {
    if (!wire) return;
    if (up && wire->distance() > kShortestWire) wire->setDistance(wire->distance() - speed);
    if (down && !hookTouches && wire->distance() < longestWire) wire->setDistance(wire->distance() + speed);
}

}  // namespace game
