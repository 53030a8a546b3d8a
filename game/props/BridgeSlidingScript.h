#pragma once

#include "game/props/ShuttlingSliderScript.h"

namespace game {

class LapTimeManagerScript;

/// A sliding bridge deck: it runs back and forth along its slider by itself, at a speed the
/// level decides.
class BridgeSlidingScript : public ShuttlingSliderScript {
public:
    /// Found at creation ("LapTimeManager").
    LapTimeManagerScript* LapTimeManager = nullptr;

    BridgeSlidingScript() : ShuttlingSliderScript(1.5f, "BridgeSlidingScript") {}

    void Awake() override;
    /// Takes the level's speed.
    void Start() override;
};

}  // namespace game
