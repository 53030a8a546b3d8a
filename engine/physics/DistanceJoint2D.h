#pragma once

#include "engine/physics/Joint2D.h"

namespace engine {

/// Keeps the two anchors `distance` world units apart: a rigid rod, or with maxDistanceOnly
/// a slack wire that lets them come closer but never farther apart (a winch rope).
class DistanceJoint2D : public Joint2D {
public:
    static void Declare(TypeBuilder<DistanceJoint2D>& t);

    float distance() const { return distance_; }
    /// Takes effect at once (the winch changes it every step); at least Box2D's linear slop.
    void setDistance(float distance);
    bool maxDistanceOnly() const { return maxDistanceOnly_; }
    void setMaxDistanceOnly(bool on);
    /// When true the distance is taken from the anchors' positions when the joint is made.
    bool autoConfigureDistance() const { return autoConfigureDistance_; }
    void setAutoConfigureDistance(bool on);

protected:
    b2Joint* Make(b2World& world, b2Body& a, b2Body& b, b2Vec2 worldAnchorA, b2Vec2 worldAnchorB) override;

private:
    void ApplyLengths();

    float distance_ = 1.0f;
    bool maxDistanceOnly_ = false;
    bool autoConfigureDistance_ = false;
};

}  // namespace engine
