/*
 * Supplies the crate's answers to the shared explosion logic: a layer test for hooks, a
 * squared-speed threshold and a sound setting read once in Awake.
 */
#include "game/props/ExplodingScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Vec2.h"
#include "game/framework/GamePrefs.h"

namespace game {

void ExplodingScript::Awake() {
    ExplosiveItemBase::Awake();
    isSfxOn = GamePrefs::GetInt("MusicOn", 1) == 1;
    explosionLimitMultiplier = kExplosionLimitMultiplier;
    // 3.75 * 22 = 82.5, compared with a squared speed, so no square root is needed.
    explosionLimit = kExplosionLimitMultiplier * 22.0f;
    layerHook = engine::Layers::NameToLayer("hook");
}

bool ExplodingScript::IsHook(const engine::GameObject& other) const { return other.Layer() == layerHook; }

bool ExplodingScript::IsHardEnough(engine::Vec2 v) const { return v.x * v.x + v.y * v.y > explosionLimit; }

}  // namespace game
