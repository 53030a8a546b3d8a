#pragma once

#include "engine/core/ComponentType.h"

namespace game {

class TouchManagerScript;

/// The HUD's pause: stops the game clock (and the sound, for a player who has any on) and
/// blocks the car and vehicle controls until the second press.
class PauseControl : public engine::Component {
public:
    engine::GameObject* ImgPaused = nullptr;
    bool Paused = false;
    /// The time scale a resume restores.
    float DefaultTimeScale = 1.0f;

    /// At the HUD's creation: the pause picture starts hidden.
    void Bind(TouchManagerScript& hud);
    void BtnPausePressed();

    static void Declare(engine::TypeBuilder<PauseControl>& t);

private:
    TouchManagerScript* hud_ = nullptr;
};

}  // namespace game
