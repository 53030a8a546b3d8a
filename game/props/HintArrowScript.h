#pragma once

#include "engine/core/Component.h"

namespace engine {
class Animator;
}

namespace game {

/// Base of the bobbing hint arrows. The arrow's animation moves it; the arrow flips the
/// animator's "isActive" at the two ends of the movement. The gap between the two thresholds
/// lets each run finish before it is sent back; in between nothing changes.
class HintArrowScript : public engine::Component {
public:
    /// The animation controller on the same object, found at creation.
    engine::Animator* animator = nullptr;

    void Awake() override;
    void Update() override;

protected:
    /// Along which local axis it bobs and where it turns.
    struct Bob {
        bool vertical = false;
        float activeFrom = 0.0f;   // "isActive" becomes true at or beyond this
        float inactiveTo = 0.0f;   // and false at or below this
    };
    HintArrowScript(Bob bob, const char* typeName) : bob_(bob), typeName_(typeName) {}

private:
    Bob bob_;
    const char* typeName_;
};

}  // namespace game
