/*
 * Adds up contact time from collision reports and loads the stored level's scene again when the
 * limit is reached; Awake must run first, since it reads which level that is.
 */
#include "game/level/CheckForGameOver2D.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/level/LevelRecords.h"
#include "game/level/LevelTable.h"

namespace game {

void CheckForGameOver2D::Declare(engine::TypeBuilder<CheckForGameOver2D>& t) {
    t.Field("TimeToGameOver", &CheckForGameOver2D::TimeToGameOver, 0.0);
}

void CheckForGameOver2D::Awake() {
    WorldNumber = LevelRecords::StoredWorldNumber();
    LevelNumber = LevelRecords::StoredLevelNumber();
}

void CheckForGameOver2D::OnCollisionStay2D(const engine::Collision2D& /*collision*/) {
    // Every touching pair reports each step: one restart is enough.
    if (IsGameOver) return;
    // Added once per report: a body touching two others gains the frame time twice per step.
    CollisionDuration += engine::Time::deltaTime();
    if (CollisionDuration < TimeToGameOver) return;
    engine::Engine::Current().LoadScene(LevelTable::SceneName(WorldNumber, LevelNumber));
    IsGameOver = true;
    engine::Log::Write("GameOver!");
}

}  // namespace game
