/*
 * Times a level from the first noted touch to its end and passes the result to the level records.
 * Start and stop each latch, so repeated calls leave the first reading in place. The record check
 * and the saving both use the time that stopping computes, so they belong after it.
 */
#include "game/controls/LevelTimer.h"

#include "engine/core/Time.h"
#include "game/controls/TouchManagerScript.h"
#include "game/level/LevelRecords.h"
#include "game/level/LevelTime.h"
#include "game/level/RunRecorder.h"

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
    // Does nothing until levelEnded is set, so the flag must be set before the call.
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
    // The run that took this time goes with it, so that the record can be replayed.
    RunRecorder* recorder = RunRecorder::Find();
    // Without a recorder or a finished run, the records get a null run and only the time.
    const std::optional<engine::InputScript> run = recorder ? recorder->GoalReached(levelTime) : std::nullopt;
    LevelRecords::UpdateStoredProgress(hud_->WorldNumber(), hud_->LevelNumber(), levelTime, run ? &*run : nullptr);
}

}  // namespace game
