#include "game/camera/CameraScript.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "game/level/LapTimeManagerScript.h"
#include "game/level/LevelVehicle.h"

namespace game {

namespace {

constexpr int kCraneId = 3;
constexpr int kCraneFlippedId = 16;
constexpr int kDroneId = 26;
// In this level the drone flies high; the camera stops climbing at this height.
constexpr int kDroneCeilingWorld = 7;
constexpr int kDroneCeilingLevel = 2;
constexpr float kDroneCeiling = 14.0f;

struct CraneFloorRow {
    int world, level;
    float floor;
};

// Levels whose crane floor differs from the default.
constexpr float kDefaultCraneFloor = 8.0f;
constexpr CraneFloorRow kCraneFloors[] = {
    {1, 11, 5.0f}, {3, 10, 9.0f}, {4, 5, 7.0f},  {5, 5, 11.0f}, {5, 9, 11.0f}, {6, 5, 4.5f},
    {6, 12, 4.5f}, {7, 4, 6.5f},  {7, 6, 6.0f},  {7, 9, 4.0f},  {7, 11, 4.0f}, {8, 7, 4.5f},
    {8, 11, 3.0f}, {9, 10, 14.0f},
};

}  // namespace

float CameraScript::CraneHeightFloor(int world, int level) {
    for (const CraneFloorRow& row : kCraneFloors)
        if (row.world == world && row.level == level) return row.floor;
    return kDefaultCraneFloor;
}

void CameraScript::Awake() {
    engine::GameObject* manager = engine::Engine::Current().Find("LapTimeManager", true);
    LapTimeManager = manager ? manager->GetComponent<LapTimeManagerScript>() : nullptr;
    if (LapTimeManager)
        LapTimeManager->ScriptForCamera = this;
    else
        engine::Log::Write("CameraScript: no LapTimeManager in the scene; the camera only follows");
}

void CameraScript::OnLevelStart(LapTimeManagerScript& level) {
    if (level.CurrentlyActiveAndInputEnabledCar) InitCamera(*level.CurrentlyActiveAndInputEnabledCar);
}

void CameraScript::Start() {
    targetHandle_ = engine::ObjectHandle(Target);
    xDistanceDamping = 2.5f;
    heightDamping = 1.5f;
}

void CameraScript::InitCamera(engine::GameObject& car) {
    engine::Vec2 p = transform().Position();
    p.x = car.transform.Position().x;
    transform().SetPosition(p);
}

void CameraScript::SetCamera(engine::GameObject* target, float size, float distX, float distY) {
    Target = target;
    targetHandle_ = engine::ObjectHandle(target);
    OrthographicSize = size;
    DistanceX = distX;
    DistanceY = distY;
}

void CameraScript::Shake() {
    CameraIsShaking = true;
    ShakeTime = 0.3f;
    ShakeAmount = 0.5f;
    DecreaseFactor = 0.5f;
    OriginalPos = transform().LocalPosition();
}

void CameraScript::LateUpdate() {
    // A target set directly (not through SetCamera) is taken as it is now.
    if (!targetHandle_.RefersTo(Target)) targetHandle_ = engine::ObjectHandle(Target);
    // A destroyed target is freed at the end of its frame, and its memory may then hold a new
    // object: only the handle can tell.
    if (!targetHandle_.Get()) {
        Target = nullptr;
        return;
    }
    const float dt = engine::Time::deltaTime();
    if (CameraIsShaking)
        ShakeStep(dt);
    else
        FollowStep(dt);
}

void CameraScript::ShakeStep(float dt) {
    if (ShakeTime > 0.0f) {
        // Uniform inside the unit sphere by rejection; the engine is 2D, so z is dropped
        // (it is set back to the original z anyway).
        float x, y, z;
        do {
            x = static_cast<float>(shakeRandom_.NextSigned());
            y = static_cast<float>(shakeRandom_.NextSigned());
            z = static_cast<float>(shakeRandom_.NextSigned());
        } while (x * x + y * y + z * z > 1.0f);
        transform().SetLocalPosition(transform().LocalPosition() + engine::Vec2{x, y} * ShakeAmount);
        ShakeTime -= dt * DecreaseFactor;
        return;
    }
    // Repeated every frame after the shake; the level announces its failure only once.
    ShakeTime = 0.0f;
    transform().SetLocalPosition(OriginalPos);
    if (LapTimeManager) LapTimeManager->FailLevel();
}

void CameraScript::FollowStep(float dt) {
    const engine::Vec2 target = Target->transform.Position();
    engine::Vec2 p = transform().Position();
    p.x = engine::Lerp(p.x, target.x + DistanceX, xDistanceDamping * dt);
    if (auto* camera = gameObject().GetComponent<engine::Camera>())
        camera->orthographicSize = engine::Lerp(camera->orthographicSize, OrthographicSize, heightDamping * dt);
    p.y = engine::Lerp(p.y, WantedHeight(p.y, target.y), heightDamping * dt);
    transform().SetPosition(p);
}

float CameraScript::WantedHeight(float cameraY, float targetY) const {
    float wanted = targetY + DistanceY;
    const LevelVehicle* active = LapTimeManager ? LapTimeManager->CurrentlyActiveAndInputEnabledCarScript : nullptr;
    if (!active) return wanted;
    const int world = LapTimeManager->WorldNumber;
    const int level = LapTimeManager->LevelNumber;
    if (active->Id == kCraneId || active->Id == kCraneFlippedId) {
        // The floor is tested against the camera's own height, so it holds the camera up
        // until it has risen above it.
        const float floor = CraneHeightFloor(world, level);
        if (cameraY <= floor) wanted = floor;
    }
    if (active->Id == kDroneId && world == kDroneCeilingWorld && level == kDroneCeilingLevel) {
        wanted = targetY;
        if (cameraY > kDroneCeiling && targetY > kDroneCeiling) wanted = kDroneCeiling;
    }
    return wanted;
}

void CameraScript::Declare(engine::TypeBuilder<CameraScript>& t) {
    t.Field("Target", &CameraScript::Target)
        .Field("OrthographicSize", &CameraScript::OrthographicSize)
        .Field("DistanceX", &CameraScript::DistanceX)
        .Field("DistanceY", &CameraScript::DistanceY)
        .Field("xDistanceDamping", &CameraScript::xDistanceDamping, 0.0)
        .Field("heightDamping", &CameraScript::heightDamping, 0.0)
        .Field("CameraIsShaking", &CameraScript::CameraIsShaking)
        .Field("ShakeTime", &CameraScript::ShakeTime)
        .Field("ShakeAmount", &CameraScript::ShakeAmount, 0.0)
        .Field("DecreaseFactor", &CameraScript::DecreaseFactor, 0.0)
        .Field("OriginalPos", &CameraScript::OriginalPos);
}

}  // namespace game
