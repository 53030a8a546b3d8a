#pragma once

#include "engine/core/ComponentType.h"

#include <array>

namespace game {

class TouchManagerScript;

/// Desktop keys for the HUD on the same object: a key presses and releases a HUD button
/// through the button's own handlers, so the HUD's gates apply exactly as to a finger. A
/// control key acts only while its button is shown, and its release always follows its press.
///
/// Keys (for the README):
///   a / left arrow, d / right arrow   drive left / right
///   w / s, q / e                      circle pad up / down, left / right (arm)
///   r / f                             left panel up / down
///   t / g                             right panel up / down
///   y / h                             second right panel up / down
///   space                             grab / let go
///   b                                 handbrake
///   1 2 3 4                           switch to the vehicle in that car-button slot
///   tab                               switch to the next vehicle
///   escape / p                        pause / resume
///   i                                 show the task text again
/// Any of these keys also counts as the level's first touch for the timer.
class KeyboardControls : public engine::Component {
public:
    void Awake() override;
    void Update() override;

private:
    struct Binding;
    static const std::array<Binding, 16>& Bindings();

    void UpdateControlKeys();
    void UpdateVehicleKeys();
    void UpdateGameKeys();
    /// The vehicle at this position of the level's list gets the input (through the car button).
    void SwitchToSlot(size_t slot);
    void SwitchToNext();

    /// Per binding: Held and Tapped owe the release; Tapped pays it on the next frame.
    enum class KeyState { Up, Held, Tapped };

    TouchManagerScript* hud_ = nullptr;
    std::array<KeyState, 16> keys_{};
};

}  // namespace game
