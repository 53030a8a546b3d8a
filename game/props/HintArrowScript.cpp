/*
 * Turns the arrow's position into the animator flag that drives its movement, with two thresholds
 * so the flag holds in between.
 */
#include "game/props/HintArrowScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Animator.h"

#include <string>

namespace game {

void HintArrowScript::Awake() {
    animator = gameObject().GetComponent<engine::Animator>();
    if (!animator)
        engine::Log::Write(std::string(bob_.typeName) + ": " + gameObject().Path() + " has no Animator; it stands still");
}

void HintArrowScript::Update() {
    if (!animator) return;
    const engine::Vec2 p = transform().LocalPosition();
    const float along = bob_.vertical ? p.y : p.x;
    // For the sideways arrow, x = 2 sets the flag, x = 1 keeps it and x = 0 clears it.
    if (along >= bob_.activeFrom)
        animator->SetBool("isActive", true);
    else if (along <= bob_.inactiveTo)
        animator->SetBool("isActive", false);
}

}  // namespace game
