#include "game/controls/LevelTimer.h"

#include "engine/core/Time.h"
#include "game/controls/TouchManagerScript.h"
#include "game/level/LevelRecords.h"
#include "game/level/LevelTime.h"

namespace game {

void LevelTimer::NoteTouch() {
    if (onceOnly1) return;
    onceOnly1 = true;
    levelStarted = true;
    StartTimer();
}

void LevelTimer::StartTimer() {
    if (levelStartTimeIsSet || !levelStarted) return;
    levelStartTime = static_cast<float>(engine::Time::time());
    levelStartTimeIsSet = true;
}

void LevelTimer::StopTimer() {
    if (levelEndTimeIsSet || !levelEnded) return;
    levelEndTime = static_cast<float>(engine::Time::time());
    levelTime = LevelTime::RoundToTenths(levelStartTime, levelEndTime);
    levelEndTimeIsSet = true;
}

std::string LevelTimer::GetTimeString() const { return LevelTime::ToTimeString(levelTime); }

bool LevelTimer::CheckIfNewRecord() const {
    return LevelRecords::CheckIfNewRecord(hud_->WorldNumber(), hud_->LevelNumber(), levelTime);
}

void LevelTimer::UpdateStoredProgress() {
    LevelRecords::UpdateStoredProgress(hud_->WorldNumber(), hud_->LevelNumber(), levelTime);
}

}  // namespace game
