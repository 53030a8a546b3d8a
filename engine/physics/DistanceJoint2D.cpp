#include "engine/physics/DistanceJoint2D.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Box2DConvert.h"

#include <box2d/box2d.h>

#include <algorithm>

namespace engine {

void DistanceJoint2D::Declare(TypeBuilder<DistanceJoint2D>& t) {
    DeclareCommon(t);
    t.Field("distance", &DistanceJoint2D::distance_, 0.0, 1e6)
        .Field("maxDistanceOnly", &DistanceJoint2D::maxDistanceOnly_)
        .Field("autoConfigureDistance", &DistanceJoint2D::autoConfigureDistance_);
}

void DistanceJoint2D::setDistance(float distance) {
    if (!IsFinite(distance) || distance < 0) {
        Log::Write("DistanceJoint2D on " + gameObject().Path() + ": refused distance " + std::to_string(distance));
        return;
    }
    distance_ = std::max(distance, b2_linearSlop);
    autoConfigureDistance_ = false;
    ApplyLengths();
}

void DistanceJoint2D::setMaxDistanceOnly(bool on) {
    maxDistanceOnly_ = on;
    ApplyLengths();
}

void DistanceJoint2D::setAutoConfigureDistance(bool on) { autoConfigureDistance_ = on; }

void DistanceJoint2D::ApplyLengths() {
    if (!joint_) return;
    auto* j = static_cast<b2DistanceJoint*>(joint_);
    const float minLength = maxDistanceOnly_ ? b2_linearSlop : distance_;
    if (j->GetMinLength() == minLength && j->GetMaxLength() == distance_ && j->GetLength() == distance_) return;
    // Each Box2D setter drops the impulse its bound has built up, which the solver carries
    // into the next step, so only a bound that changes is set. Box2D clamps each bound
    // against the other: the one that widens the range goes first.
    const auto setMax = [&] {
        if (j->GetMaxLength() != distance_) j->SetMaxLength(distance_);
    };
    const auto setMin = [&] {
        if (j->GetMinLength() != minLength) j->SetMinLength(minLength);
    };
    if (distance_ >= j->GetMinLength()) {
        setMax();
        setMin();
    } else {
        setMin();
        setMax();
    }
    if (j->GetLength() != distance_) j->SetLength(distance_);
    WakeBodies();
}

b2Joint* DistanceJoint2D::Make(b2World& world, b2Body& a, b2Body& b, b2Vec2 worldAnchorA, b2Vec2 worldAnchorB) {
    if (autoConfigureDistance_) distance_ = std::max(b2Distance(worldAnchorA, worldAnchorB), b2_linearSlop);
    b2DistanceJointDef def;
    def.bodyA = &a;
    def.bodyB = &b;
    def.localAnchorA = a.GetLocalPoint(worldAnchorA);
    def.localAnchorB = b.GetLocalPoint(worldAnchorB);
    def.collideConnected = enableCollision();
    def.length = distance_;
    // With no spring (stiffness 0) and min < max Box2D enforces only the bounds: a rope.
    def.minLength = maxDistanceOnly_ ? 0.0f : distance_;
    def.maxLength = distance_;
    def.stiffness = 0.0f;
    def.damping = 0.0f;
    return world.CreateJoint(&def);
}

}  // namespace engine
