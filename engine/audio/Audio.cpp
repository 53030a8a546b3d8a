/*
 * Keeps one process-wide pause state and the clock sound is timed on, and derives from them a time
 * that stands still during a pause. State and clock are function-local statics, built on first
 * use.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioSystem.h"
#include "engine/audio/WallAudioClock.h"

namespace engine {

namespace {
struct PauseState {
    bool paused = false;
    double pausedSince = 0.0;
    double pausedTotal = 0.0;
};

PauseState& State() {
    static PauseState state;
    return state;
}

const AudioClock& WallClock() {
    static const WallAudioClock wall;
    return wall;
}

const AudioClock*& CurrentClock() {
    static const AudioClock* clock = &WallClock();
    return clock;
}

double Now() { return CurrentClock()->Seconds(); }
}  // namespace

void Audio::SetPaused(bool paused) {
    PauseState& s = State();
    if (s.paused == paused) return;
    const double now = Now();
    if (paused)
        s.pausedSince = now;
    else
        s.pausedTotal += now - s.pausedSince;
    // Must be set before ApplyGlobalPause, which reads it back through IsPaused.
    s.paused = paused;
    if (AudioSystem* system = AudioSystem::Current()) system->ApplyGlobalPause();
}

bool Audio::IsPaused() { return State().paused; }

double Audio::Clock() {
    const PauseState& s = State();
    // Paused at 10 s and resumed at 14 s, pausedTotal is 4, so at 20 s this gives 16.
    return (s.paused ? s.pausedSince : Now()) - s.pausedTotal;
}

void Audio::SetClock(const AudioClock* clock) {
    CurrentClock() = clock ? clock : &WallClock();
    // The paused time was measured on the old clock; carry the pause itself over.
    PauseState& s = State();
    s.pausedTotal = 0.0;
    if (s.paused) s.pausedSince = Now();
}

}  // namespace engine
