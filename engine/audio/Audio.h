#pragma once

namespace engine {

class AudioClock;

/// The switch that pauses all of the game's sound at once (the pause menu), over whatever
/// each source does on its own: a source paused by itself stays paused when this is lifted.
/// Sound runs on the audio clock (wall time), not the game clock; nothing in a game step may
/// depend on it.
class Audio {
public:
    static void SetPaused(bool paused);
    static bool IsPaused();
    /// Seconds on the audio clock during which sound was not paused: what music positions are
    /// measured on.
    static double Clock();
    /// Measures sound on `clock` (kept by the caller) from now on; null goes back to the wall
    /// clock. Times read from one clock mean nothing on another, so switch only while no
    /// music plays (a test's set-up and tear-down).
    static void SetClock(const AudioClock* clock);
};

}  // namespace engine
