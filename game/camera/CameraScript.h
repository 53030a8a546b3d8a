#pragma once

#include "engine/core/ComponentType.h"
#include "engine/core/ObjectHandle.h"
#include "engine/core/Random.h"
#include "engine/core/Vec2.h"
#include "game/level/LevelListener.h"

namespace engine {
class Camera;
}

namespace game {

class LapTimeManagerScript;

/// The level camera on "Main Camera": glides after the active vehicle's camera target with the
/// framing the HUD sets, keeps the crane above a per-level height floor, and on a crash shakes
/// and then fails the level. Lengths in world units, rates per second.
class CameraScript : public engine::Component, public LevelListener {
public:
    /// Found at creation through the object name "LapTimeManager".
    LapTimeManagerScript* LapTimeManager = nullptr;
    /// Followed object; empty until the first SetCamera (the camera then stays still).
    engine::GameObject* Target = nullptr;
    /// Wanted orthographic size (half the visible height).
    float OrthographicSize = 10.0f;
    float DistanceX = 0.0f;
    float DistanceY = 0.0f;
    /// Rate of the horizontal approach; set at start.
    float xDistanceDamping = 2.5f;
    /// Rate of the vertical approach and of the zoom; set at start.
    float heightDamping = 1.5f;
    /// Set by Shake and never cleared within the scene.
    bool CameraIsShaking = false;
    /// Remaining shake budget, counted down by frame time x DecreaseFactor.
    float ShakeTime = 0.0f;
    /// Radius of the random offset added each shaking frame.
    float ShakeAmount = 0.0f;
    float DecreaseFactor = 0.0f;
    /// Local position when the shake began (x, y; the engine's transform is 2D).
    engine::Vec2 OriginalPos{};

    /// Jumps the camera's world x to the car's; y stays.
    void InitCamera(engine::GameObject& car);
    /// Stores target and framing; the next frames glide there.
    void SetCamera(engine::GameObject* target, float size, float distX, float distY);
    /// Starts (or restarts) the crash shake; its end fails the level.
    void Shake();

    /// The crane's lowest camera height in a level (world units).
    static float CraneHeightFloor(int world, int level);

    /// Level start: the camera goes to the first vehicle.
    void OnLevelStart(LapTimeManagerScript& level) override;

    /// Finds the level manager and makes itself known to it as its camera.
    void Awake() override;
    void Start() override;
    void LateUpdate() override;

    static void Declare(engine::TypeBuilder<CameraScript>& t);

private:
    void ShakeStep(float dt);
    void FollowStep(float dt);
    float WantedHeight(float cameraY, float targetY) const;

    /// Fixed seed: a replay shakes the same way every time.
    engine::Random shakeRandom_{20240601u};
    engine::ObjectHandle targetHandle_;
};

}  // namespace game
