#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"

namespace engine {
class SliderJoint2D;
}

namespace game {

/// A floor button: a plate on its own slider joint. Once pushed to the end of its travel it is
/// on, for the rest of the level; the button bridge and the sinking barrier watch it.
class buttonScript : public engine::Component {
public:
    /// The plate's slider joint (scene data); pressing moves it towards its upper limit.
    engine::SliderJoint2D* slider = nullptr;
    /// Latched true once pressed; never cleared.
    bool isOn = false;

    static void Declare(engine::TypeBuilder<buttonScript>& t);

    void Awake() override;
    void FixedUpdate() override;
};

}  // namespace game
