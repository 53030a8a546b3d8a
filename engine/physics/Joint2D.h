#pragma once

#include "engine/core/ComponentType.h"
#include "engine/core/Vec2.h"
#include "engine/physics/Rigidbody2D.h"

#include <box2d/b2_math.h>

class b2Body;
class b2Joint;
class b2World;

namespace engine {

class PhysicsWorld;

/// Base of the 2D joints. A joint sits on an object with a Rigidbody2D and ties that body to
/// `connectedBody`, or to a fixed point of the world when that is null. Anchors are local
/// points: `anchor` on the joint's object, `connectedAnchor` on the connected body's object
/// (a world point when there is none). The Box2D joint is made before the first physics step
/// at which both bodies exist, so load order and the order of setters after AddComponent do
/// not matter. Disabling the component removes the joint; enabling makes it again.
/// If the connected body is destroyed the joint goes with it (it never falls back to the
/// world) until another connected body is set.
class Joint2D : public Component {
public:
    /// Known to the world from construction, so that a connected body destroyed while this
    /// joint's object is still inactive (never awoken) is forgotten too.
    Joint2D();
    ~Joint2D() override;
    template <class C>
    static void DeclareCommon(TypeBuilder<C>& t) {
        t.Field("connectedBody", static_cast<Rigidbody2D* C::*>(&Joint2D::connectedBody_))
            .Field("anchor", static_cast<Vec2 C::*>(&Joint2D::anchor_))
            .Field("connectedAnchor", static_cast<Vec2 C::*>(&Joint2D::connectedAnchor_))
            .Field("autoConfigureConnectedAnchor", static_cast<bool C::*>(&Joint2D::autoConfigureConnectedAnchor_))
            .Field("enableCollision", static_cast<bool C::*>(&Joint2D::enableCollision_));
    }

    Rigidbody2D* connectedBody() const { return connectedBody_; }
    void setConnectedBody(Rigidbody2D* body);
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 local);
    Vec2 connectedAnchor() const { return connectedAnchor_; }
    /// Also turns autoConfigureConnectedAnchor off.
    void setConnectedAnchor(Vec2 local);
    /// When true the connected anchor is put where the anchor is at the moment the joint is made.
    bool autoConfigureConnectedAnchor() const { return autoConfigureConnectedAnchor_; }
    void setAutoConfigureConnectedAnchor(bool on);
    /// Whether the two joined bodies still collide with each other.
    bool enableCollision() const { return enableCollision_; }
    void setEnableCollision(bool on);

    /// The Rigidbody2D on this joint's object.
    Rigidbody2D* attachedRigidbody() const;
    /// True once the Box2D joint exists.
    bool IsConnected() const { return joint_ != nullptr; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    /// The Box2D joint between `a` (connected body or the world's ground) and `b` (this
    /// object's body), with the anchors given in world space.
    virtual b2Joint* Make(b2World& world, b2Body& a, b2Body& b, b2Vec2 worldAnchorA, b2Vec2 worldAnchorB) = 0;
    /// A change that Box2D cannot make in place: the joint is made again before the next step.
    void Remake();
    void WakeBodies() const;
    b2Joint* joint_ = nullptr;
    /// Angle of b relative to a when the joint was first made (radians), kept while enabled
    /// so that a remade joint measures angles from the same zero.
    float referenceAngle_ = 0.0f;
    bool hasReferenceAngle_ = false;

private:
    friend class PhysicsWorld;

    bool TryCreate(b2World& world, b2Body& ground);
    void DestroyJoint();
    bool Uses(const b2Body* body) const;

    Rigidbody2D* connectedBody_ = nullptr;
    Vec2 anchor_{};
    Vec2 connectedAnchor_{};
    bool autoConfigureConnectedAnchor_ = false;
    bool enableCollision_ = false;

    PhysicsWorld* world_ = nullptr;
    bool active_ = false;  // enabled in the world: its Box2D joint is made when possible
    bool connectedLost_ = false;
    bool missingBodyLogged_ = false;
};

}  // namespace engine
