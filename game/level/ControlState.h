#pragma once

namespace game {

/// What the player holds and presses, as the HUD saw it last: the pressed flags (true while a
/// button is held) and the press counters (one step per press, never back). The level owns
/// it, the HUD writes it, and the active vehicle copies it on every physics step.
struct ControlState {
    bool BtnLeftTouched = false;
    bool BtnRightTouched = false;
    bool BtnCircleDownTouched = false;
    bool BtnCircleLeftTouched = false;
    bool BtnCircleRightTouched = false;
    bool BtnCircleUpTouched = false;
    bool BtnLeftPanelDownTouched = false;
    bool BtnLeftPanelUpTouched = false;
    bool BtnRightPanelDownTouched = false;
    bool BtnRightPanelUpTouched = false;
    bool BtnRightPanelDown2Touched = false;
    bool BtnRightPanelUp2Touched = false;
    bool BtnGrabItemTouched = false;
    bool BtnHandbrakeTouched = false;
    int TouchIdGrabItem = 0;
    int TouchIdHandbrake = 0;
};

}  // namespace game
