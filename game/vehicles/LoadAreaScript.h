#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"

namespace game {

class BaseCarScript;

/// The checking area of a vehicle's load bed: sits on the object of the bed's trigger
/// collider (and nothing else), so that only overlaps of that trigger reach the vehicle, not
/// those of the chassis, wheels or cab.
class LoadAreaScript : public engine::Component {
public:
    /// The vehicle whose load area this is.
    BaseCarScript* Vehicle = nullptr;

    static void Declare(engine::TypeBuilder<LoadAreaScript>& t);

    void Awake() override;
    /// @warning Called after the physics step; do not destroy bodies synchronously here.
    void OnTriggerStay2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
};

}  // namespace game
