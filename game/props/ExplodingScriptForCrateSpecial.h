#pragma once

#include "game/props/ExplosiveItemBase.h"

namespace game {

/// The special explosive crate: it blows up when struck faster than kSpeedLimit by anything
/// not tagged "hook", and decides on the sound at the moment of the blast.
class ExplodingScriptForCrateSpecial : public ExplosiveItemBase {
public:
    /// Relative speed, world units per second.
    static constexpr float kSpeedLimit = 4.5f;

    static void Declare(engine::TypeBuilder<ExplodingScriptForCrateSpecial>& t) { DeclareExplosive(t); }

protected:
    bool IsHook(const engine::GameObject& other) const override;
    bool IsHardEnough(engine::Vec2 v) const override;
    bool SoundIsOn() const override;
};

}  // namespace game
