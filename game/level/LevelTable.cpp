/*
 * Builds level scene names and tells whether a world has another level, counting worlds from 1.
 */
#include "game/level/LevelTable.h"

#include "engine/core/Log.h"

namespace game {

std::string LevelTable::SceneName(int world, int level) {
    return std::to_string(world) + "-" + std::to_string(level);
}

bool LevelTable::HasNextLevel(const LevelsPerWorld& levelsPerWorld, int world, int level) {
    if (world < 1 || world > kWorldCount) {
        engine::Log::Write("LevelTable: world " + std::to_string(world) + " is not in the level table");
        return false;
    }
    // Needs the range check above: world 0 would index -1.
    return level < levelsPerWorld[world - 1];
}

}  // namespace game
