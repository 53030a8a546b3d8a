/*
 * Polls the button's flag every physics step and switches the slider's motor on once it is set.
 */
#include "game/props/bridgeScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/SliderJoint2D.h"
#include "game/props/buttonScript.h"

namespace game {

void bridgeScript::Declare(engine::TypeBuilder<bridgeScript>& t) {
    t.Field("slider", &bridgeScript::slider).Field("triggerScript", &bridgeScript::triggerScript);
}

void bridgeScript::Awake() {
    if (!slider || !triggerScript)
        engine::Log::Write("bridgeScript: " + gameObject().Path() + " lacks its slider or its button; it never opens");
}

void bridgeScript::FixedUpdate() {
    // Nothing here switches the motor off, and the flag stays set, so repeating the call on later
    // steps just confirms the same state.
    if (slider && triggerScript && triggerScript->isOn) slider->setUseMotor(true);
}

}  // namespace game
