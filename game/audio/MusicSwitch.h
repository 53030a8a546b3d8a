#pragma once

namespace game {

/// The player's one sound switch, stored under "MusicOn" (1 on, 0 off; absent reads as on),
/// and the never-written "SFX" key that the pause menu consults beside it.
class MusicSwitch {
public:
    /// The stored value: 1 when absent.
    static int MusicOn();
    /// Stores 1 or 0 and writes the store at once, so the choice survives a killed process.
    static void SetMusicOn(bool on);
    /// The stored "SFX" value: 1 when absent.
    static int Sfx();
    /// Whether pausing the game is to pause its sound: "MusicOn" or "SFX" not 0.
    static bool PauseAffectsSound();
};

}  // namespace game
