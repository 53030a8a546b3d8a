/*
 * Looks up a speed by world and level; the first matching row wins, and no match or a null manager
 * gives the usual speed.
 */
#include "game/props/LevelSpeedTable.h"

#include "game/level/LapTimeManagerScript.h"

namespace game {

float LevelSpeedTable::For(int world, int level) const {
    for (const Row& row : rows_)
        if (row.World == world && row.Level == level) return row.Speed;
    return usual_;
}

float LevelSpeedTable::For(const LapTimeManagerScript* level) const {
    return level ? For(level->WorldNumber, level->LevelNumber) : usual_;
}

}  // namespace game
