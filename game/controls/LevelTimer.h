#pragma once

#include "engine/core/Component.h"

#include <string>

namespace game {

class TouchManagerScript;

/// The level timer on the HUD: the first touch (or mapped key) starts it, the goal stops it;
/// seconds of the scaled game clock. It also keeps the records the goal dialog shows. No scene
/// data: everything here is the run's own state.
class LevelTimer : public engine::Component {
public:
    bool onceOnly1 = false;
    bool levelStarted = false;
    float levelStartTime = 0.0f;
    bool levelStartTimeIsSet = false;
    bool levelEnded = false;
    float levelEndTime = 0.0f;
    bool levelEndTimeIsSet = false;
    /// Rounded to tenths, halfway to even.
    float levelTime = 0.0f;
    /// The stopped time beat the stored best (asked before it was stored).
    bool newRecord = false;

    void Bind(TouchManagerScript& hud) { hud_ = &hud; }

    /// A touch (or a mapped key): the first one of the level starts the timer.
    void NoteTouch();
    void StartTimer();
    void StopTimer();
    std::string GetTimeString() const;
    bool CheckIfNewRecord() const;
    void UpdateStoredProgress();

private:
    TouchManagerScript* hud_ = nullptr;
};

}  // namespace game
