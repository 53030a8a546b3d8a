#include "game/level/LevelRecords.h"

#include "engine/core/Log.h"
#include "game/framework/GamePrefs.h"

#include <cmath>

namespace game {

namespace {
const char* const kWorldNumberKey = "WorldNumber";
const char* const kLevelNumberKey = "LevelNumber";
}  // namespace

std::string LevelRecords::HighestLevelPassedKey(int world) {
    return "HighestLevelPassedWorld" + std::to_string(world);
}

std::string LevelRecords::BestTimeKey(int world, int level) {
    return "BestTimeWorld" + std::to_string(world) + "Level" + std::to_string(level);
}

int LevelRecords::HighestLevelPassed(int world) { return GamePrefs::GetInt(HighestLevelPassedKey(world), 0); }

float LevelRecords::BestTime(int world, int level) {
    const std::string key = BestTimeKey(world, level);
    const float stored = GamePrefs::GetFloat(key, 0.0f);
    if (std::isfinite(stored) && stored >= 0.0f && stored <= kLongestRecord) return stored;
    // A hand-edited or damaged file; the next pass of the level stores a real time over it.
    engine::Log::Write("LevelRecords: " + key + " holds " + std::to_string(stored) + " s, which no play took; shown as no record");
    return 0.0f;
}

bool LevelRecords::CheckIfNewRecord(int world, int level, float levelTime) {
    const float best = BestTime(world, level);
    return best == 0.0f || levelTime < best;
}

void LevelRecords::UpdateStoredProgress(int world, int level, float levelTime) {
    if (HighestLevelPassed(world) < level) GamePrefs::SetInt(HighestLevelPassedKey(world), level);
    if (CheckIfNewRecord(world, level, levelTime)) GamePrefs::SetFloat(BestTimeKey(world, level), levelTime);
    // Progress reaches the disk at once: a crash or a killed app must not take it along.
    GamePrefs::Save();
}

void LevelRecords::StoreLevelChoice(int world, int level) {
    GamePrefs::SetInt(kWorldNumberKey, world);
    GamePrefs::SetInt(kLevelNumberKey, level);
}

int LevelRecords::StoredWorldNumber() { return GamePrefs::GetInt(kWorldNumberKey, 1); }

int LevelRecords::StoredLevelNumber() { return GamePrefs::GetInt(kLevelNumberKey, 1); }

}  // namespace game
