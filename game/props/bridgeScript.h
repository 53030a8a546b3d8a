#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"

namespace engine {
class SliderJoint2D;
}

namespace game {

class buttonScript;

/// A bridge that stays shut until its floor button is on; then its slider's motor runs, at the
/// speed and force the scene gave it, for good.
class bridgeScript : public engine::Component {
public:
    /// The bridge's slider joint (scene data).
    engine::SliderJoint2D* slider = nullptr;
    /// The floor button that opens it (scene data).
    buttonScript* triggerScript = nullptr;

    static void Declare(engine::TypeBuilder<bridgeScript>& t);

    void Awake() override;
    void FixedUpdate() override;
};

}  // namespace game
