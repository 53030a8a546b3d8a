#pragma once

#include "engine/core/Component.h"

namespace engine {
class SliderJoint2D;
}

namespace game {

/// Base of the props on a slider joint that run between the ends of their travel by
/// themselves, for the whole level (the lift and sliding bridge decks, the sliding bumpy road).
class ShuttlingSliderScript : public engine::Component {
public:
    /// The slider joint on the same object, found at creation.
    engine::SliderJoint2D* slider = nullptr;
    /// World units per second.
    float Speed;

    void Awake() override;
    /// Near an end of the travel, sends the motor towards the other end.
    void FixedUpdate() override;

protected:
    ShuttlingSliderScript(float speed, const char* typeName) : Speed(speed), typeName_(typeName) {}

private:
    const char* typeName_;
};

}  // namespace game
