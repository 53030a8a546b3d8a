#include "game/props/KumpuRoadScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace game {

void KumpuRoadScript::Declare(engine::TypeBuilder<KumpuRoadScript>& t) {
    t.Field("positionXEnd", &KumpuRoadScript::positionXEnd).Field("listKumpu", &KumpuRoadScript::listKumpu);
}

void KumpuRoadScript::FixedUpdate() {
    const float dt = engine::Time::deltaTime();
    // All bumps move first, then the ones past the end go back: a bump exactly at the end stays.
    for (engine::GameObject* bump : listKumpu) {
        if (!bump) continue;
        const engine::Vec2 p = bump->transform.LocalPosition();
        bump->transform.SetLocalPosition({p.x + dt, p.y});
    }
    for (engine::GameObject* bump : listKumpu) {
        if (!bump) continue;
        const engine::Vec2 p = bump->transform.LocalPosition();
        if (p.x > positionXEnd) bump->transform.SetLocalPosition({0.0f, p.y});
    }
}

}  // namespace game
