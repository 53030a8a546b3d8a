#pragma once

#include "engine/core/ComponentType.h"

namespace game {

class JoystickController;
class TouchManagerScript;

/// Which HUD buttons a joystick stands in for.
enum class JoystickMode {
    BothMode = 0,     ///< the four arrows of the circle pad
    LeftPanel = 1,    ///< the left-panel arrows (vertical only)
    RightPanel = 2,   ///< the right-panel arrows (vertical only)
    RightPanel2 = 3,  ///< nothing
    CraneMode = 4,    ///< left and right driving, and the right-panel arrows
    DroneMode = 5,    ///< as CraneMode
};

/// Turns a joystick's deflection into the press and release calls of the arrow buttons, so
/// vehicles see the same control flags from a stick as from buttons. While an axis is
/// deflected past the dead zone it presses that arrow every frame; it releases only the arrows
/// it pressed itself, so a key or button held beside the stick is never let go by it.
class JoystickToTouch : public engine::Component {
public:
    JoystickController* joystick = nullptr;
    JoystickMode joystickMode = JoystickMode::BothMode;
    TouchManagerScript* touchManager = nullptr;
    /// Deflections smaller than this (0..1, per axis) count as the stick at rest.
    float deadZone = 0.3f;

    static void Declare(engine::TypeBuilder<JoystickToTouch>& t);

    void Update() override;
    /// A hidden stick lets go of what it holds (its panel is hidden when the vehicle changes).
    void OnDisable() override;

private:
    using Handler = void (TouchManagerScript::*)();
    /// One axis: the handlers of its positive and negative arrow, and the side it holds.
    struct Axis {
        Handler pressPositive = nullptr, releasePositive = nullptr;
        Handler pressNegative = nullptr, releaseNegative = nullptr;
        int held = 0;
    };

    void Map();
    void Drive(Axis& axis, float value);
    void Release(Axis& axis);

    Axis horizontal_, vertical_;
    JoystickMode mapped_ = JoystickMode::RightPanel2;
    bool isMapped_ = false;
};

}  // namespace game
