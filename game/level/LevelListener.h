#pragma once

#include <string>

namespace game {

class LapTimeManagerScript;

/// What the level manager announces to the components above it (the HUD, the camera). They
/// implement the hooks they need; the level finds them on its known objects when it speaks,
/// so nothing has to register or unregister.
///
/// The announcements are synchronous: the goal moment stops the timer and takes the controls
/// away within the same physics step that found it.
class LevelListener {
public:
    /// The level's lists are filled: show its vehicles and hand the first one the input.
    virtual void OnLevelStart(LapTimeManagerScript& level) { (void)level; }
    /// The goal rule holds (or the level was skipped).
    virtual void OnLevelCompleted() {}
    /// A failure's consequences are over (the crash shake ended); the fail dialog is due.
    virtual void OnLevelFailed() {}
    /// A mid-level prompt: show `text`, and point at the destroy button if asked.
    virtual void OnPrompt(const std::string& text, bool pointAtDestroyButton) {
        (void)text;
        (void)pointAtDestroyButton;
    }

protected:
    ~LevelListener() = default;
};

}  // namespace game
