/*
 * Polls the button's latched flag every physics step and lowers the barrier a little at a time
 * until it is down.
 */
#include "game/props/W8L5BarrierScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/props/buttonScript.h"

namespace game {

namespace {
// Local height at which the barrier is out of the way.
constexpr float kSunkY = -3.2f;
}  // namespace

void W8L5BarrierScript::Declare(engine::TypeBuilder<W8L5BarrierScript>& t) {
    t.Field("triggerScript", &W8L5BarrierScript::triggerScript).Field("barrier", &W8L5BarrierScript::barrier);
}

void W8L5BarrierScript::Awake() {
    if (!triggerScript || !barrier)
        engine::Log::Write("W8L5BarrierScript: " + gameObject().Path() +
                           " lacks its button or its barrier; it never sinks");
}

void W8L5BarrierScript::FixedUpdate() {
    if (!triggerScript || !barrier || !triggerScript->isOn) return;
    const engine::Vec2 p = barrier->transform.LocalPosition();
    // The height is tested before the move, so the last step may end slightly below the limit:
    // with a step of 0.02, -3.19 becomes -3.21 and the next test stops it. Only y changes.
    if (p.y > kSunkY) barrier->transform.SetLocalPosition({p.x, p.y - engine::Time::deltaTime()});
}

}  // namespace game
