/*
 * Finds the slider joint once at creation, then checks its position every physics step and
 * reverses the motor near the ends of the travel.
 */
#include "game/props/ShuttlingSliderScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/SliderJoint2D.h"
#include "game/props/MotorShuttle.h"

#include <string>

namespace game {

void ShuttlingSliderScript::Awake() {
    slider = gameObject().GetComponent<engine::SliderJoint2D>();
    if (!slider)
        engine::Log::Write(std::string(typeName_) + ": " + gameObject().Path() + " has no SliderJoint2D; it stays put");
}

void ShuttlingSliderScript::FixedUpdate() {
    if (!slider) return;
    // TurnSpeed may return no value; the motor then keeps the speed it already has.
    if (const auto speed = MotorShuttle::TurnSpeed(slider->jointTranslation(), slider->limits(), Speed))
        slider->setMotorSpeed(*speed);
}

}  // namespace game
