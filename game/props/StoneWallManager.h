#pragma once

#include "engine/core/ComponentType.h"
#include "game/props/BetoniHarkkoExplodingScript.h"

namespace game {

class LapTimeManagerScript;

/// Watches the three concrete blocks of a wall. In the levels that have a wall task, the frame
/// in which the last block shatters shows the next task text and points at the destroy
/// button, once per attempt; elsewhere it does nothing.
class StoneWallManager : public engine::Component {
public:
    /// Found at creation through the object name "LapTimeManager".
    LapTimeManagerScript* LapTimeManager = nullptr;
    /// The wall's three blocks (scene data).
    BetoniHarkkoExplodingScript* betoniHarkko1 = nullptr;
    BetoniHarkkoExplodingScript* betoniHarkko2 = nullptr;
    BetoniHarkkoExplodingScript* betoniHarkko3 = nullptr;
    /// The text has been shown.
    bool finished = false;

    void Awake() override;
    void Update() override;

    /// The text a level shows once its wall is down; null in a level without a wall task.
    static const char* WallDownText(int world, int level);

    static void Declare(engine::TypeBuilder<StoneWallManager>& t);

private:
    bool AllShattered() const;
};

}  // namespace game
