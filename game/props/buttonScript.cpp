/*
 * Turns the plate's position into a lasting flag that the bridge and barrier scripts poll.
 */
#include "game/props/buttonScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/SliderJoint2D.h"
#include "game/props/MotorShuttle.h"

namespace game {

void buttonScript::Declare(engine::TypeBuilder<buttonScript>& t) {
    t.Field("slider", &buttonScript::slider).Field("isOn", &buttonScript::isOn);
}

void buttonScript::Awake() {
    if (!slider) engine::Log::Write("buttonScript: " + gameObject().Path() + " has no slider; it can never be pressed");
}

void buttonScript::FixedUpdate() {
    // Only ever assigns true, so a plate that slides back leaves the button on.
    if (slider && MotorShuttle::AtUpperEnd(slider->jointTranslation(), slider->limits())) isOn = true;
}

}  // namespace game
