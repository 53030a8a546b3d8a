/*
 * Answers the shared explosion logic with a tag test, a plain speed limit and a sound setting read
 * anew at each blast.
 */
#include "game/props/ExplodingScriptForCrateSpecial.h"

#include "engine/core/GameObject.h"
#include "engine/core/Vec2.h"
#include "game/framework/GamePrefs.h"

#include <cmath>

namespace game {

bool ExplodingScriptForCrateSpecial::IsHook(const engine::GameObject& other) const { return other.CompareTag("hook"); }

bool ExplodingScriptForCrateSpecial::IsHardEnough(engine::Vec2 v) const {
    // Strictly above: a knock of (3, 4) has speed 5 and passes 4.5.
    return std::sqrt(v.x * v.x + v.y * v.y) > kSpeedLimit;
}

bool ExplodingScriptForCrateSpecial::SoundIsOn() const { return GamePrefs::GetInt("MusicOn", 1) != 0; }

}  // namespace game
