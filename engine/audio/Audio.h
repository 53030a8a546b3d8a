#pragma once

namespace engine {

/// The switch that pauses all of the game's sound at once (the pause menu), over whatever
/// each source does on its own: a source paused by itself stays paused when this is lifted.
/// Sound runs on wall time, not the game clock; nothing in a game step may depend on it.
class Audio {
public:
    static void SetPaused(bool paused);
    static bool IsPaused();
    /// Seconds of wall time during which sound was not paused: the clock that music
    /// positions are measured on when the mixer cannot tell them.
    static double Clock();
};

}  // namespace engine
