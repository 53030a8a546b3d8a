/*
 * Adds a level-dependent speed to the shuttling base, which does the turning.
 */
#include "game/props/SlidingBumpyRoadScript.h"

#include "engine/physics/SliderJoint2D.h"
#include "game/props/LevelSpeedTable.h"
#include "game/props/PropLevel.h"

namespace game {

namespace {
// 1.75 is the general speed; world 9 has two slower levels, with 1.1 in level 8 and 1.3 in level
// 4.
const LevelSpeedTable kSpeeds{1.75f,
                              {{.World = 9, .Level = 8, .Speed = 1.1f}, {.World = 9, .Level = 4, .Speed = 1.3f}}};
}  // namespace

void SlidingBumpyRoadScript::Awake() {
    // Finds the slider that Start tests and drives.
    ShuttlingSliderScript::Awake();
    LapTimeManager = PropLevel::Find(*this, "SlidingBumpyRoadScript");
}

void SlidingBumpyRoadScript::Start() {
    Speed = kSpeeds.For(LapTimeManager);
    if (slider) slider->setMotorSpeed(Speed);
}

}  // namespace game
