#pragma once

#include "game/props/ShuttlingSliderScript.h"

namespace game {

class LapTimeManagerScript;

/// A bumpy road that slides back and forth on its slider by itself, from the first physics
/// step on, at a speed the level decides.
class SlidingBumpyRoadScript : public ShuttlingSliderScript {
public:
    /// Found at creation ("LapTimeManager").
    LapTimeManagerScript* LapTimeManager = nullptr;

    SlidingBumpyRoadScript() : ShuttlingSliderScript(1.75f, "SlidingBumpyRoadScript") {}

    void Awake() override;
    /// Takes the level's speed and sets the motor going at once.
    void Start() override;
};

}  // namespace game
