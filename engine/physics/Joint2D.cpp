/*
 * Holds the settings shared by the joints and manages the life of the Box2D joint, with
 * PhysicsWorld deciding when it is made. Setters here store a value and destroy the live joint;
 * the world's Prepare then finds an active component without one and calls TryCreate, which
 * resolves both bodies, works out anchors and reference angle and calls the subclass's Make.
 */
#include "engine/physics/Joint2D.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Box2DConvert.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

namespace engine {

void Joint2D::setConnectedBody(Rigidbody2D* body) {
    connectedBody_ = body;
    // The world sets this mark when the connected body is destroyed, and TryCreate refuses while
    // it stands. Passing null clears it too and ties the joint to the world.
    connectedLost_ = false;
    Remake();
}

void Joint2D::setAnchor(Vec2 local) {
    if (!IsFinite(local)) {
        Log::Write("Joint2D on " + gameObject().Path() + ": refused non-finite anchor");
        return;
    }
    anchor_ = local;
    Remake();
}

void Joint2D::setConnectedAnchor(Vec2 local) {
    if (!IsFinite(local)) {
        Log::Write("Joint2D on " + gameObject().Path() + ": refused non-finite connected anchor");
        return;
    }
    connectedAnchor_ = local;
    // Left on, the first creation after the next enable would overwrite the point just given.
    autoConfigureConnectedAnchor_ = false;
    Remake();
}

void Joint2D::setAutoConfigureConnectedAnchor(bool on) {
    autoConfigureConnectedAnchor_ = on;
    Remake();
}

void Joint2D::setEnableCollision(bool on) {
    enableCollision_ = on;
    Remake();
}

Rigidbody2D* Joint2D::attachedRigidbody() const { return gameObject().GetComponent<Rigidbody2D>(); }

Joint2D::Joint2D() : world_(PhysicsWorld::Find()) {
    if (world_) world_->Track(*this);
}

Joint2D::~Joint2D() {
    if (world_) world_->Untrack(*this);
}

void Joint2D::Awake() {
    // Known to the world from creation to destruction, so that a destroyed connected body is
    // forgotten even by a joint that is disabled just then.
    world_ = PhysicsWorld::Find();
    // Track ignores a joint it already holds, so this repeats the constructor's call without
    // effect, or catches up if no world was found then.
    if (world_) world_->Track(*this);
}

void Joint2D::OnEnable() {
    if (world_) world_->Activate(*this);
}

void Joint2D::OnDisable() {
    if (world_) world_->Deactivate(*this);
    // The next enable takes a fresh zero angle and may configure the connected anchor again.
    hasReferenceAngle_ = false;
}

void Joint2D::OnDestroy() {
    if (world_) world_->Untrack(*this);
    // An untracked joint is no longer reached by the world's destructor, which would otherwise
    // clear this pointer before ours uses it.
    world_ = nullptr;
}

void Joint2D::Remake() {
    if (!joint_) return;
    // Waking comes first because it reaches the bodies through joint_, which DestroyJoint clears.
    WakeBodies();
    DestroyJoint();
}

void Joint2D::WakeBodies() const {
    if (!joint_) return;
    joint_->GetBodyA()->SetAwake(true);
    joint_->GetBodyB()->SetAwake(true);
}

bool Joint2D::Uses(const b2Body* body) const {
    return joint_ && (joint_->GetBodyA() == body || joint_->GetBodyB() == body);
}

void Joint2D::DestroyJoint() {
    if (!joint_) return;
    joint_->GetBodyA()->GetWorld()->DestroyJoint(joint_);
    joint_ = nullptr;
}

bool Joint2D::TryCreate(b2World& world, b2Body& ground) {
    if (joint_ || connectedLost_) return joint_ != nullptr;
    Rigidbody2D* own = attachedRigidbody();
    if (!own || !own->body_) {
        // Only a missing component is logged, and once; a Rigidbody2D without a Box2D body yet is
        // waited for silently.
        if (!own && !missingBodyLogged_) {
            Log::Write("Joint2D on " + gameObject().Path() + ": needs a Rigidbody2D on its object; no joint");
            missingBodyLogged_ = true;
        }
        return false;
    }
    if (connectedBody_ && !connectedBody_->body_) return false;  // waits for the other body
    if (connectedBody_ == own) {
        if (!missingBodyLogged_) Log::Write("Joint2D on " + gameObject().Path() + ": connected to its own body; no joint");
        missingBodyLogged_ = true;
        return false;
    }
    b2Body& b = *own->body_;
    b2Body& a = connectedBody_ ? *connectedBody_->body_ : ground;
    const b2Vec2 worldAnchorB = ToB2(transform().TransformPoint(anchor_));
    // Configured once per enable, so a joint remade for a property change keeps its zero.
    if (autoConfigureConnectedAnchor_ && !hasReferenceAngle_)
        connectedAnchor_ = connectedBody_ ? connectedBody_->transform().InverseTransformPoint(FromB2(worldAnchorB))
                                          : FromB2(worldAnchorB);
    const b2Vec2 worldAnchorA =
        connectedBody_ ? ToB2(connectedBody_->transform().TransformPoint(connectedAnchor_)) : ToB2(connectedAnchor_);
    // Set after the anchor block above, which reads the same flag to tell a first creation from a
    // remake.
    if (!hasReferenceAngle_) {
        referenceAngle_ = b.GetAngle() - a.GetAngle();
        hasReferenceAngle_ = true;
    }
    joint_ = Make(world, a, b, worldAnchorA, worldAnchorB);
    WakeBodies();
    return joint_ != nullptr;
}

}  // namespace engine
