/*
 * Lays trigger colliders along the wave that the base class computes. Each Update runs the base
 * wave step, which calls OnWave with the finished points; OnWave adjusts the number of collider
 * objects and then places each one on its point. Objects are reused between frames, so
 * colliderObjects_ must stay in step with the children of the holder made in Awake.
 */
#include "game/props/LineWaveCollider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"

#include <algorithm>

namespace game {

namespace {
constexpr int kMaxGap = 20;
}  // namespace

void LineWaveCollider::Declare(engine::TypeBuilder<LineWaveCollider>& t) {
    DeclareWave(t);
    t.Field("waveCollider", &LineWaveCollider::waveCollider, 0, 1)
        .Field("colliderSize", &LineWaveCollider::colliderSize, 0.0, 100.0)
        .Field("collidersGap", &LineWaveCollider::collidersGap);
}

void LineWaveCollider::Awake() {
    LineWave::Awake();
    collidersHolder_ = &gameObject().GetScene().CreateObject("Colliders", &gameObject());
    collidersHolder_->transform.SetLocalPosition({});
    colliderKind_ = waveCollider;
}

void LineWaveCollider::Update() {
    transform().SetLocalScale({1.0f, 1.0f});
    LineWave::Update();
}

void LineWaveCollider::OnWave(const std::vector<WavePoint>& points) {
    // The gap ends up between 1 and 20, which also keeps the division below away from zero.
    if (collidersGap > kMaxGap) collidersGap = kMaxGap;
    if (collidersGap < 2) collidersGap = 1;
    // The colliders stay from frame to frame and follow the wave; only a change of their
    // number or shape makes or removes objects.
    if (waveCollider != colliderKind_) {
        // Existing objects carry the old shape, so all go before the new kind is recorded and the
        // list is refilled.
        MatchColliderCount(0);
        colliderKind_ = waveCollider;
    }
    const int count = static_cast<int>(points.size());
    // Rounds so that the last index stays in range: 300 points with gap 5 give 299 / 5 + 1 = 60
    // colliders, the last at point 295.
    MatchColliderCount(static_cast<size_t>((count - 1) / collidersGap + 1));
    for (size_t k = 0; k < colliderObjects_.size(); ++k) {
        const int i = static_cast<int>(k) * collidersGap;
        engine::Transform& t = colliderObjects_[k]->transform;
        t.SetPosition(ColliderPosition(points[i], i, count));
        t.SetRotation(transform().Rotation());
        t.SetLocalScale({colliderSize, colliderSize});
    }
}

void LineWaveCollider::MatchColliderCount(size_t count) {
    while (colliderObjects_.size() > count) {
        engine::GameObject::Destroy(*colliderObjects_.back());
        colliderObjects_.pop_back();
    }
    while (colliderObjects_.size() < count) {
        engine::GameObject& col = gameObject().GetScene().CreateObject("col", collidersHolder_);
        engine::Collider2D* collider = nullptr;
        if (colliderKind_ == WaveColliderKind::Sphere)
            collider = col.AddComponent<engine::CircleCollider2D>();  // radius 0.5: diameter 1 before scaling
        else
            collider = col.AddComponent<engine::BoxCollider2D>();  // 1 x 1 before scaling
        collider->setIsTrigger(true);
        colliderObjects_.push_back(&col);
    }
}

engine::Vec2 LineWaveCollider::ColliderPosition(const WavePoint& point, int index, int pointCount) const {
    // Without a target the point is already in local space and only needs transforming.
    if (!targetOptional) return transform().TransformPoint({point.x, point.y});
    // The fraction divides by the point count, as the wave's own x spacing does, so point 150 of
    // 300 lies halfway and the last one just short of the target.
    const float t = std::clamp(static_cast<float>(index) / static_cast<float>(pointCount), 0.0f, 1.0f);
    const engine::Vec2 from = transform().Position();
    const engine::Vec2 along = from + (targetOptional->transform.Position() - from) * t;
    return along + transform().Up() * point.y;
}

}  // namespace game
