#pragma once

#include "game/props/ExplosiveItemBase.h"

namespace game {

/// The explosive crate: it blows up when struck with a squared relative speed above
/// `explosionLimit` (about 9.08 units per second) by anything but an object on the "hook"
/// layer. Whether it may sound is decided when it is created.
class ExplodingScript : public ExplosiveItemBase {
public:
    static constexpr float kExplosionLimitMultiplier = 3.75f;

    /// The explosion may sound: the stored "MusicOn" was 1 at creation.
    bool isSfxOn = false;
    /// Squared relative speed (units²/s²) above which the crate explodes.
    float explosionLimit = kExplosionLimitMultiplier * 22.0f;
    float explosionLimitMultiplier = kExplosionLimitMultiplier;
    /// The physics layer named "hook".
    int layerHook = -1;

    void Awake() override;

    static void Declare(engine::TypeBuilder<ExplodingScript>& t) { DeclareExplosive(t); }

protected:
    bool IsHook(const engine::GameObject& other) const override;
    bool IsHardEnough(engine::Vec2 v) const override;
    bool SoundIsOn() const override { return isSfxOn; }
};

}  // namespace game
