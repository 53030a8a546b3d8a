#pragma once

#include "game/level/RunVerdicts.h"

#include <string>

namespace engine {
class InputScript;
}

namespace game {

/// The progress stored between sessions: the highest level passed in each world, the best
/// time of each level, and the level choice the next level scene starts from. The HUD's
/// CheckIfNewRecord and UpdateStoredProgress, the next button and the level menu use these;
/// all reads and writes go through GamePrefs.
class LevelRecords {
public:
    /// "HighestLevelPassedWorld" + W.
    static std::string HighestLevelPassedKey(int world);
    /// "BestTimeWorld" + W + "Level" + L.
    static std::string BestTimeKey(int world, int level);
    /// "BestRunWorld" + W + "Level" + L: the file name, in RunFiles::Folder(), of the run that
    /// took the best time. Absent when the best time came without a replayable run (an older
    /// save, a skipped level).
    static std::string BestRunKey(int world, int level);

    /// Highest level passed in the world; 0 when none.
    static int HighestLevelPassed(int world);
    /// Best time of the level in seconds (tenths); 0 means no time stored. A stored time no
    /// play can have taken (negative, not finite, over kLongestRecord) reads as none, logged.
    static float BestTime(int world, int level);
    /// 99 hours: longer than any level is played in one sitting.
    static constexpr float kLongestRecord = 99.0f * 3600.0f;

    /// True when no time is stored for the level or `levelTime` (seconds) is strictly lower
    /// than the stored one. Ask this before UpdateStoredProgress writes the new time.
    static bool CheckIfNewRecord(int world, int level, float levelTime);
    /// The level is passed: raises the world's highest passed level to `level` when it is
    /// higher, and stores `levelTime` when no time is stored or it is strictly lower, with
    /// `run`, the run that took it (null: none). Best time and best run reach the disk in one
    /// save of the preferences or not at all: the run's file is written first under a new
    /// name, the preferences then name it, and only then the old run's file goes.
    static void UpdateStoredProgress(int world, int level, float levelTime, const engine::InputScript* run = nullptr);
    /// The path of the level's best run file, or "" when none is stored (a stored name that is
    /// not a best run's of this level is refused, logged).
    static std::string BestRunPath(int world, int level);
    /// The level's best time came with a run that replays to it: a best run is stored and the
    /// background verifier confirmed it at the stored best time (`verdicts`, RunVerdicts::Read).
    static bool HasVerifiedRun(int world, int level, const RunVerdicts::Verdicts& verdicts);

    /// "WorldNumber" and "LevelNumber": the level the next level scene belongs to.
    static void StoreLevelChoice(int world, int level);
    /// The stored choice, 1 when none.
    static int StoredWorldNumber();
    static int StoredLevelNumber();
};

}  // namespace game
