#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"

namespace engine {
class GameObject;
}

namespace game {

class buttonScript;

/// A barrier that sinks into the ground at one unit per second once its floor button is on,
/// down to a local height of -3.2, and never rises again.
class W8L5BarrierScript : public engine::Component {
public:
    /// The floor button (scene data).
    buttonScript* triggerScript = nullptr;
    /// The object that sinks (scene data).
    engine::GameObject* barrier = nullptr;

    static void Declare(engine::TypeBuilder<W8L5BarrierScript>& t);

    void Awake() override;
    void FixedUpdate() override;
};

}  // namespace game
