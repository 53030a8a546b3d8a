#include "game/level/LevelRecords.h"

#include "engine/core/Log.h"
#include "engine/input/InputScript.h"
#include "engine/storage/AtomicFile.h"
#include "game/framework/GamePrefs.h"
#include "game/level/RunFiles.h"

#include <cmath>
#include <filesystem>

namespace game {

namespace {
const char* const kWorldNumberKey = "WorldNumber";
const char* const kLevelNumberKey = "LevelNumber";

// The run's file under its new name; "" when it could not be written (the time is then kept
// without a run rather than not at all).
std::string WriteBestRun(int world, int level, const engine::InputScript& run) {
    const std::string text = run.ToText();
    const std::string name = RunFiles::BestRunName(world, level, text);
    std::string error;
    if (engine::AtomicFile::Write(RunFiles::Folder() + "/" + name, text, error)) return name;
    engine::Log::Write("LevelRecords: the best run of " + std::to_string(world) + "-" + std::to_string(level) +
                       " was not kept: " + error);
    return "";
}

// Best runs of the level other than `kept`: the one the preferences named before, and any a
// kill left behind between writing a run and saving the preferences that name it.
void RemoveOtherBestRuns(int world, int level, const std::string& kept) {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(RunFiles::Folder(), ec)) {
        const std::string name = entry.path().filename().string();
        if (name == kept || !RunFiles::IsBestRunName(world, level, name)) continue;
        std::string error;
        if (!engine::AtomicFile::Remove(entry.path().string(), error)) engine::Log::Write("LevelRecords: " + error);
    }
}
}  // namespace

std::string LevelRecords::HighestLevelPassedKey(int world) {
    return "HighestLevelPassedWorld" + std::to_string(world);
}

std::string LevelRecords::BestTimeKey(int world, int level) {
    return "BestTimeWorld" + std::to_string(world) + "Level" + std::to_string(level);
}

std::string LevelRecords::BestRunKey(int world, int level) {
    return "BestRunWorld" + std::to_string(world) + "Level" + std::to_string(level);
}

std::string LevelRecords::BestRunPath(int world, int level) {
    const std::string name = GamePrefs::GetString(BestRunKey(world, level), "");
    if (name.empty()) return "";
    if (!RunFiles::IsBestRunName(world, level, name)) {
        engine::Log::Write("LevelRecords: " + BestRunKey(world, level) + " names \"" + name.substr(0, 60) +
                           "\", which is no best run of that level; ignored");
        return "";
    }
    return RunFiles::Folder() + "/" + name;
}

bool LevelRecords::HasVerifiedRun(int world, int level, const RunVerdicts::Verdicts& verdicts) {
    const std::string path = BestRunPath(world, level);
    if (path.empty()) return false;
    const auto verdict = verdicts.find(std::filesystem::path(path).filename().string());
    return verdict != verdicts.end() && verdict->second.verified && verdict->second.seconds == BestTime(world, level);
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

void LevelRecords::UpdateStoredProgress(int world, int level, float levelTime, const engine::InputScript* run) {
    if (HighestLevelPassed(world) < level) GamePrefs::SetInt(HighestLevelPassedKey(world), level);
    const bool newRecord = CheckIfNewRecord(world, level, levelTime);
    std::string runName;
    if (newRecord) {
        if (run) runName = WriteBestRun(world, level, *run);
        GamePrefs::SetFloat(BestTimeKey(world, level), levelTime);
        if (runName.empty()) GamePrefs::DeleteKey(BestRunKey(world, level));
        else GamePrefs::SetString(BestRunKey(world, level), runName);
    }
    // Progress reaches the disk at once: a crash or a killed app must not take it along.
    if (GamePrefs::Save() && newRecord) RemoveOtherBestRuns(world, level, runName);
}

void LevelRecords::StoreLevelChoice(int world, int level) {
    GamePrefs::SetInt(kWorldNumberKey, world);
    GamePrefs::SetInt(kLevelNumberKey, level);
}

int LevelRecords::StoredWorldNumber() { return GamePrefs::GetInt(kWorldNumberKey, 1); }

int LevelRecords::StoredLevelNumber() { return GamePrefs::GetInt(kLevelNumberKey, 1); }

}  // namespace game
