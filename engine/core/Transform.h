#pragma once

#include "engine/core/Vec2.h"

#include <cstdint>

namespace engine {

class GameObject;

/// Position, rotation (degrees about z, counter-clockwise) and scale of a scene object,
/// relative to its parent; world values are derived through the parent chain.
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}

    Vec2 LocalPosition() const { return localPosition_; }
    float LocalRotation() const { return localRotation_; }
    Vec2 LocalScale() const { return localScale_; }
    void SetLocalPosition(Vec2 p);
    void SetLocalRotation(float degrees);
    void SetLocalScale(Vec2 s);

    Vec2 Position() const;
    /// World rotation in degrees.
    float Rotation() const;
    /// World scale (component-wise product of the chain; rotation ignored).
    Vec2 LossyScale() const;
    void SetPosition(Vec2 world);
    void SetRotation(float worldDegrees);

    Vec2 TransformPoint(Vec2 local) const;
    Vec2 InverseTransformPoint(Vec2 world) const;
    /// Direction of the local x axis in world space (unit length).
    Vec2 Right() const;
    Vec2 Up() const;

    /// Bumped on every change made through this transform or an ancestor's, so a body
    /// can tell a move by the game from its own last write.
    uint32_t Version() const;

    GameObject& Owner() const { return owner_; }

private:
    const Transform* ParentTransform() const;
    void Touch();

    GameObject& owner_;
    Vec2 localPosition_{};
    float localRotation_ = 0.0f;
    Vec2 localScale_{1.0f, 1.0f};
    uint32_t version_ = 0;
};

}  // namespace engine
