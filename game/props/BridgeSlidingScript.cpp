/*
 * Picks the deck's speed once at start: 1.0 in world 7 level 8 and world 4 level 11, otherwise
 * 1.5.
 */
#include "game/props/BridgeSlidingScript.h"

#include "game/props/LevelSpeedTable.h"
#include "game/props/PropLevel.h"

namespace game {

namespace {
const LevelSpeedTable kSpeeds{1.5f,
                              {{.World = 7, .Level = 8, .Speed = 1.0f}, {.World = 4, .Level = 11, .Speed = 1.0f}}};
}  // namespace

void BridgeSlidingScript::Awake() {
    ShuttlingSliderScript::Awake();
    LapTimeManager = PropLevel::Find(*this, "BridgeSlidingScript");
}

// Needs the manager pointer that Awake looked up.
void BridgeSlidingScript::Start() { Speed = kSpeeds.For(LapTimeManager); }

}  // namespace game
