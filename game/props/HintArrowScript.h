#pragma once

#include "engine/core/Component.h"

namespace engine {
class Animator;
}

namespace game {

/// A bobbing hint arrow (scene names ArrowLeftRightScript and ArrowUpDownScript). The arrow's
/// animation moves it; the arrow flips the animator's "isActive" at the two ends of the
/// movement. The gap between the two thresholds lets each run finish before it is sent back;
/// in between nothing changes.
class HintArrowScript : public engine::Component {
public:
    /// Along which local axis an arrow bobs and where it turns.
    struct Bob {
        const char* typeName;
        bool vertical = false;
        float activeFrom = 0.0f;  // "isActive" becomes true at or beyond this
        float inactiveTo = 0.0f;  // and false at or below this
    };
    /// Sideways, between local x 0 and 2.
    static constexpr Bob kLeftRight{"ArrowLeftRightScript", false, 2.0f, 0.0f};
    /// Up and down, between local y 5 and 6.
    static constexpr Bob kUpDown{"ArrowUpDownScript", true, 6.0f, 5.0f};

    explicit HintArrowScript(Bob bob) : bob_(bob) {}

    /// The animation controller on the same object, found at creation.
    engine::Animator* animator = nullptr;

    void Awake() override;
    void Update() override;

private:
    Bob bob_;
};

}  // namespace game
