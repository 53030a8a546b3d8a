/*
 * Compares the scene's level number with the outline's; without a manager it is off.
 */
#include "game/level/LevelBoundOutlineScript.h"

#include "game/level/LapTimeManagerScript.h"

namespace game {

bool LevelBoundOutlineScript::WorksInThisLevel() const {
    return LapTimeManager && LapTimeManager->LevelNumber == levelNumber_;
}

}  // namespace game
