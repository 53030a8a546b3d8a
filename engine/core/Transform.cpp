/*
 * Converts between a transform's local space and the world by recursing through its parents. World
 * values are computed on each call and not cached, so a parent's change shows at once in its
 * children. World setters turn their argument into a local value and go through the local setters,
 * which end in Touch.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"

namespace engine {

// Runs after the new value is stored, and also when that value equals the old one.
void Transform::Touch() {
    ++version_;
    owner_.AnnounceChange();
}

const Transform* Transform::ParentTransform() const {
    const GameObject* parent = owner_.Parent();
    return parent ? &parent->transform : nullptr;
}

void Transform::SetLocalPosition(Vec2 p) { localPosition_ = p; Touch(); }
void Transform::SetLocalRotation(float degrees) { localRotation_ = degrees; Touch(); }
void Transform::SetLocalScale(Vec2 s) { localScale_ = s; Touch(); }

// Order matters: scale, rotate, translate, then the parent. With scale (2, 2), rotation 90 and
// position (5, 0), point (1, 0) becomes (2, 0), (0, 2), then (5, 2).
Vec2 Transform::TransformPoint(Vec2 local) const {
    const Vec2 scaled{local.x * localScale_.x, local.y * localScale_.y};
    const Vec2 inParent = scaled.Rotated(localRotation_) + localPosition_;
    const Transform* parent = ParentTransform();
    return parent ? parent->TransformPoint(inParent) : inParent;
}

// Undoes TransformPoint in reverse, outermost ancestor first. An axis with scale 0 cannot be
// inverted and yields 0 instead of a division by zero.
Vec2 Transform::InverseTransformPoint(Vec2 world) const {
    const Transform* parent = ParentTransform();
    const Vec2 inParent = parent ? parent->InverseTransformPoint(world) : world;
    const Vec2 unrotated = (inParent - localPosition_).Rotated(-localRotation_);
    return {localScale_.x != 0 ? unrotated.x / localScale_.x : 0.0f,
            localScale_.y != 0 ? unrotated.y / localScale_.y : 0.0f};
}

// The local position is already in the parent's space, so this object's own rotation and scale
// play no part.
Vec2 Transform::Position() const {
    const Transform* parent = ParentTransform();
    return parent ? parent->TransformPoint(localPosition_) : localPosition_;
}

// Angles are summed without wrapping: 350 under a parent at 20 gives 370.
float Transform::Rotation() const {
    const Transform* parent = ParentTransform();
    return parent ? parent->Rotation() + localRotation_ : localRotation_;
}

Vec2 Transform::LossyScale() const {
    const Transform* parent = ParentTransform();
    if (!parent) return localScale_;
    const Vec2 p = parent->LossyScale();
    return {p.x * localScale_.x, p.y * localScale_.y};
}

void Transform::SetPosition(Vec2 world) {
    const Transform* parent = ParentTransform();
    SetLocalPosition(parent ? parent->InverseTransformPoint(world) : world);
}

void Transform::SetRotation(float worldDegrees) {
    const Transform* parent = ParentTransform();
    SetLocalRotation(parent ? worldDegrees - parent->Rotation() : worldDegrees);
}

Vec2 Transform::Right() const { return Vec2{1, 0}.Rotated(Rotation()); }
Vec2 Transform::Up() const { return Vec2{0, 1}.Rotated(Rotation()); }

// A sum over the chain: own 3 and parent 4 give 7, and moving the parent makes it 8.
uint32_t Transform::Version() const {
    const Transform* parent = ParentTransform();
    return parent ? version_ + parent->Version() : version_;
}

}  // namespace engine
