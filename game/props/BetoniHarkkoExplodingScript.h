#pragma once

#include "engine/core/ComponentType.h"

#include <string>

namespace engine {
class ParticleBurst;
class SpriteRenderer;
struct Collision2D;
}  // namespace engine

namespace game {

class LapTimeManagerScript;

/// A concrete block that only the wrecking ball breaks: one medium blow cracks it, a second
/// medium blow or one hard blow shatters it into flying pieces. Breaking blocks is a goal,
/// never a failure. Speeds are relative speeds of the blow, world units per second.
class BetoniHarkkoExplodingScript : public engine::Component {
public:
    static constexpr float kMediumBlow = 9.0f;
    static constexpr float kHardBlow = 14.0f;
    /// The cracked picture.
    static constexpr const char* kCrackedPicture = "BetoniHarkko2B";

    /// Found at creation through the object name "LapTimeManager".
    LapTimeManagerScript* LapTimeManager = nullptr;
    /// The block is shattered.
    bool ItemIsDestroyed = false;
    /// The only object whose blows count (scene data).
    engine::GameObject* WreckingBall = nullptr;
    /// The particle burst of the block's first child, if it has children: the pieces.
    engine::ParticleBurst* Explosion = nullptr;
    /// The cracked look, shown after the first medium blow.
    std::string Sprite2;
    engine::SpriteRenderer* spriteRenderer = nullptr;
    /// First and second medium blow received.
    bool Phase1 = false;
    bool Phase2 = false;

    void Awake() override;
    /// @warning Runs after the physics step: shattering disables colliders, which the engine
    /// defers safely, and destroys nothing.
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

    static void Declare(engine::TypeBuilder<BetoniHarkkoExplodingScript>& t);

private:
    bool IsWreckingBall(const engine::Collision2D& collision) const;
    void Shatter();
};

}  // namespace game
