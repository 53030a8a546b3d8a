#pragma once

#include "game/props/LineWave.h"

namespace game {

/// The shape of the collider objects along a touchable wave.
enum class WaveColliderKind : int { Box = 0, Sphere = 1 };

/// A wave line that can be touched: the same wave as LineWave, with small trigger colliders
/// at every `collidersGap`-th point, moved with the wave every frame. They live under a child
/// object "Colliders".
class LineWaveCollider : public LineWave {
public:
    WaveColliderKind waveCollider = WaveColliderKind::Box;
    /// Edge (box) or diameter (sphere) of each collider, world units.
    float colliderSize = 0.2f;
    /// A collider at every this many points; at most 20, and below 2 at every point.
    int collidersGap = 5;

    static void Declare(engine::TypeBuilder<LineWaveCollider>& t);

    void Awake() override;
    /// Keeps the object at scale 1 (the colliders take their size from colliderSize), then the
    /// wave step.
    void Update() override;

    const std::vector<engine::GameObject*>& ColliderObjects() const { return colliderObjects_; }

protected:
    void OnWave(const std::vector<WavePoint>& points) override;

private:
    void MatchColliderCount(size_t count);
    engine::Vec2 ColliderPosition(const WavePoint& point, int index, int pointCount) const;

    engine::GameObject* collidersHolder_ = nullptr;
    std::vector<engine::GameObject*> colliderObjects_;
    WaveColliderKind colliderKind_ = WaveColliderKind::Box;
};

}  // namespace game
