/*
 * Each frame reads the stick's deflection and turns it, axis by axis, into calls of the HUD's
 * press and release handlers. The mode selects which handlers each axis holds, and the axis
 * remembers the side it last pressed. That memory decides what gets released, so it has to be
 * cleared through a release before the mapping is replaced.
 */
#include "game/controls/JoystickToTouch.h"

#include "engine/core/GameObject.h"
#include "game/controls/JoystickController.h"
#include "game/controls/TouchManagerScript.h"

#include <cmath>

namespace game {

void JoystickToTouch::Declare(engine::TypeBuilder<JoystickToTouch>& t) {
    t.Field("joystick", &JoystickToTouch::joystick)
        .Field("joystickMode", &JoystickToTouch::joystickMode, 0, 5)
        .Field("touchManager", &JoystickToTouch::touchManager)
        .Field("deadZone", &JoystickToTouch::deadZone, 0.0, 1.0);
}

void JoystickToTouch::Map() {
    using T = TouchManagerScript;
    const Axis none{};
    // Handlers go in the order press and release of the positive side, then of the negative one;
    // right and up are positive, matching the signs of the input vector.
    const Axis circleX{&T::BtnCircleRightPressed, &T::BtnCircleRightReleased, &T::BtnCircleLeftPressed,
                       &T::BtnCircleLeftReleased};
    const Axis circleY{&T::BtnCircleUpPressed, &T::BtnCircleUpReleased, &T::BtnCircleDownPressed,
                       &T::BtnCircleDownReleased};
    const Axis leftPanel{&T::BtnLeftPanelUpPressed, &T::BtnLeftPanelUpReleased, &T::BtnLeftPanelDownPressed,
                         &T::BtnLeftPanelDownReleased};
    const Axis rightPanel{&T::BtnRightPanelUpPressed, &T::BtnRightPanelUpReleased, &T::BtnRightPanelDownPressed,
                          &T::BtnRightPanelDownReleased};
    const Axis drive{&T::BtnRightPressed, &T::BtnRightReleased, &T::BtnLeftPressed, &T::BtnLeftReleased};
    switch (joystickMode) {
        case JoystickMode::BothMode: horizontal_ = circleX, vertical_ = circleY; break;
        case JoystickMode::LeftPanel: horizontal_ = none, vertical_ = leftPanel; break;
        case JoystickMode::RightPanel: horizontal_ = none, vertical_ = rightPanel; break;
        case JoystickMode::CraneMode:
        case JoystickMode::DroneMode: horizontal_ = drive, vertical_ = rightPanel; break;
        default: horizontal_ = none, vertical_ = none;
    }
    mapped_ = joystickMode;
    isMapped_ = true;
}

void JoystickToTouch::Update() {
    if (!joystick || !touchManager) return;
    // Map overwrites both axes, including the side they hold, so the old handlers must be released
    // first or their buttons would stay pressed.
    if (!isMapped_ || mapped_ != joystickMode) {
        OnDisable();
        Map();
    }
    const engine::Vec2 v = joystick->InputVector();
    // Horizontal first, as the crane and drone sticks have always been read.
    Drive(horizontal_, v.x);
    Drive(vertical_, v.y);
}

void JoystickToTouch::Drive(Axis& axis, float value) {
    if (!axis.pressPositive) return;
    // With a dead zone of 0.3, 0.5 gives 1, -0.4 gives -1 and 0.2 gives 0; exactly 0.3 already
    // counts as deflected.
    const int side = std::abs(value) < deadZone ? 0 : (value > 0.0f ? 1 : -1);
    // A stick flung from right to left within one frame releases right before left is pressed.
    if (side != axis.held) Release(axis);
    if (side > 0) (touchManager->*axis.pressPositive)();
    if (side < 0) (touchManager->*axis.pressNegative)();
    axis.held = side;
}

void JoystickToTouch::Release(Axis& axis) {
    // An unmapped axis always holds 0, so its null handlers are never called.
    if (axis.held > 0) (touchManager->*axis.releasePositive)();
    if (axis.held < 0) (touchManager->*axis.releaseNegative)();
    axis.held = 0;
}

void JoystickToTouch::OnDisable() {
    if (!touchManager) return;
    Release(horizontal_);
    Release(vertical_);
}

}  // namespace game
