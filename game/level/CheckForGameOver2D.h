#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"

namespace game {

/// The contact timer: restarts the level once its body has been in contact with other
/// bodies for TimeToGameOver seconds in total. Short contacts add up; the sum is never reset.
class CheckForGameOver2D : public engine::Component {
public:
    /// Contact time so far, in seconds of the game clock.
    float CollisionDuration = 0.0f;
    /// Contact time that restarts the level, in seconds (scene data).
    float TimeToGameOver = 5.0f;
    /// The restart has been requested.
    bool IsGameOver = false;
    /// The stored level choice, read at creation: the scene to restart.
    int WorldNumber = 1;
    int LevelNumber = 1;

    static void Declare(engine::TypeBuilder<CheckForGameOver2D>& t);

    void Awake() override;
    /// Each report of a body still touching adds the frame time; at the limit the level
    /// scene is requested again (on every further report, until the scene is replaced).
    void OnCollisionStay2D(const engine::Collision2D& collision) override;
};

}  // namespace game
