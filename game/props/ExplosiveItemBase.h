#pragma once

#include "engine/audio/EffectSource.h"
#include "engine/core/ComponentType.h"
#include "game/level/BaseItemScript.h"

namespace engine {
class ParticleBurst;
struct Collision2D;
struct Vec2;
}  // namespace engine

namespace game {

class LapTimeManagerScript;

/// A cargo item that blows up when something strikes it too hard: the blast is seen (the
/// particles of its first child) and heard, the item vanishes, every vehicle loses its input
/// and the camera shakes, at whose end the level fails. A hook never sets it off, nor does
/// any knock once the level is completed. The two explosive items differ in how they know a
/// hook, how hard a knock must be and when they decide on the sound.
class ExplosiveItemBase : public BaseItemScript {
public:
    /// Found at creation through the object name "LapTimeManager".
    LapTimeManagerScript* LapTimeManager = nullptr;
    /// The particle burst of the item's first child, if it has children.
    engine::ParticleBurst* Explosion = nullptr;
    /// The explosion's sound, set in the scene.
    engine::EffectSource* ExplosionSound = nullptr;
    bool ItemIsDestroyed = false;

    void Awake() override;
    /// @warning Runs after the physics step: the blast disables colliders, which the engine
    /// defers safely, and destroys nothing.
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

protected:
    template <class C>
    static void DeclareExplosive(engine::TypeBuilder<C>& t) {
        t.Field("ExplosionSound", static_cast<engine::EffectSource* C::*>(&C::ExplosionSound));
    }

    virtual bool IsHook(const engine::GameObject& other) const = 0;
    /// `v`: the relative velocity of the knock (world units per second).
    virtual bool IsHardEnough(engine::Vec2 v) const = 0;
    virtual bool SoundIsOn() const = 0;

private:
    void BlowUp();
};

}  // namespace game
