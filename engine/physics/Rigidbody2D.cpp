/*
 * Keeps a component's physics settings in step with a Box2D body that may not exist yet. Setters
 * check their input, store it in the fields and, when body_ is set, pass it on and wake the body;
 * getters for simulated state prefer the body and fall back to stored values or the transform.
 * ApplySettings copies the stored settings to a body and marks the mass dirty, and ApplyMass then
 * lays the mass and centre overrides over what Box2D computes from the shapes. Angles are degrees
 * here and radians in Box2D, converted at each crossing.
 */
#include "engine/physics/Rigidbody2D.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Box2DConvert.h"
#include "engine/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

namespace engine {

namespace {
// These spellings must match the ones ApplySettings compares with: it derives the type from the
// name again, so a mismatch would turn a type set before the body exists into Dynamic.
const char* TypeName(RigidbodyType2D t) {
    switch (t) {
        case RigidbodyType2D::Kinematic: return "Kinematic";
        case RigidbodyType2D::Static: return "Static";
        default: return "Dynamic";
    }
}

b2BodyType BodyTypeToB2(RigidbodyType2D t) {
    switch (t) {
        case RigidbodyType2D::Kinematic: return b2_kinematicBody;
        case RigidbodyType2D::Static: return b2_staticBody;
        default: return b2_dynamicBody;
    }
}
}  // namespace

void Rigidbody2D::Declare(TypeBuilder<Rigidbody2D>& t) {
    // The type is declared as text; bodyType_ follows from it when ApplySettings runs.
    t.Field("bodyType", &Rigidbody2D::bodyTypeName_)
        .Field("mass", &Rigidbody2D::mass_, 0.0, 1e9)
        .Field("centerOfMass", &Rigidbody2D::centerOfMass_)
        .Field("drag", &Rigidbody2D::drag_, 0.0, 1e6)
        .Field("angularDrag", &Rigidbody2D::angularDrag_, 0.0, 1e6)
        .Field("gravityScale", &Rigidbody2D::gravityScale_, -1e6, 1e6)
        .Field("freezeRotation", &Rigidbody2D::freezeRotation_);
}

// This member hides the namespace function of the same name inside the class, which is why checks
// on plain floats spell out engine::IsFinite.
bool Rigidbody2D::IsFinite(Vec2 v) { return engine::IsFinite(v); }

namespace {
bool Refuse(const Component& c, const char* what) {
    Log::Write(std::string("Rigidbody2D on ") + c.gameObject().Path() + ": refused non-finite " + what);
    return false;
}
}  // namespace

void Rigidbody2D::setBodyType(RigidbodyType2D type) {
    bodyType_ = type;
    bodyTypeName_ = TypeName(type);
    if (body_) {
        body_->SetType(BodyTypeToB2(type));
        // Box2D recomputes the mass data from the shapes when the type changes, which would lose
        // the overrides.
        ApplyMass();
        body_->SetAwake(true);
    }
}

Vec2 Rigidbody2D::velocity() const { return body_ ? FromB2(body_->GetLinearVelocity()) : pendingVelocity_; }

void Rigidbody2D::setVelocity(Vec2 v) {
    if (!IsFinite(v)) return void(Refuse(*this, "velocity"));
    // Stored even when a body exists, but velocity() then reads the body, whose value moves on
    // with the simulation.
    pendingVelocity_ = v;
    if (!body_) return;
    body_->SetLinearVelocity(ToB2(v));
    body_->SetAwake(true);
}

float Rigidbody2D::angularVelocity() const {
    return body_ ? RadToDeg(body_->GetAngularVelocity()) : pendingAngularVelocity_;
}

void Rigidbody2D::setAngularVelocity(float degreesPerSecond) {
    if (!engine::IsFinite(degreesPerSecond)) return void(Refuse(*this, "angular velocity"));
    pendingAngularVelocity_ = degreesPerSecond;
    if (!body_) return;
    body_->SetAngularVelocity(DegToRad(degreesPerSecond));
    body_->SetAwake(true);
}

void Rigidbody2D::AddForce(Vec2 force) {
    if (!IsFinite(force)) return void(Refuse(*this, "force"));
    // Unlike a velocity, a force given before the body exists is dropped, not kept for later.
    if (body_) body_->ApplyForceToCenter(ToB2(force), true);
}

void Rigidbody2D::AddTorque(float torque) {
    if (!engine::IsFinite(torque)) return void(Refuse(*this, "torque"));
    if (body_) body_->ApplyTorque(torque, true);
}

float Rigidbody2D::mass() const { return body_ ? body_->GetMass() : mass_; }

float Rigidbody2D::inertia() const {
    if (!body_) return 0.0f;
    // Box2D gives the inertia about the body's origin; move it to the centre of mass.
    const b2Vec2 centre = body_->GetLocalCenter();
    // Parallel axis theorem: with inertia 3 about the origin, mass 2 and the centre 1 unit away,
    // the result is 3 - 2 * 1 = 1.
    return body_->GetInertia() - body_->GetMass() * b2Dot(centre, centre);
}

void Rigidbody2D::setMass(float mass) {
    // Zero is refused because a stored mass of 0 means "computed from the colliders"; once set,
    // the override cannot be cleared through this setter.
    if (!engine::IsFinite(mass) || mass <= 0) {
        Log::Write("Rigidbody2D on " + gameObject().Path() + ": refused mass " + std::to_string(mass));
        return;
    }
    mass_ = mass;
    ApplyMass();
}

Vec2 Rigidbody2D::centerOfMass() const {
    if (body_) return FromB2(body_->GetLocalCenter());
    // The NaN default marks an unset centre and must not leak to callers, so the local origin is
    // reported instead.
    return IsFinite(centerOfMass_) ? centerOfMass_ : Vec2{};
}

void Rigidbody2D::setCenterOfMass(Vec2 local) {
    if (!IsFinite(local)) return void(Refuse(*this, "centre of mass"));
    centerOfMass_ = local;
    ApplyMass();
}

Vec2 Rigidbody2D::worldCenterOfMass() const {
    return body_ ? FromB2(body_->GetWorldCenter()) : transform().TransformPoint(centerOfMass());
}

void Rigidbody2D::setDrag(float drag) {
    // Refuse puts "refused non-finite " in front of the text, so it starts with "or" to cover both
    // cases.
    if (!engine::IsFinite(drag) || drag < 0) return void(Refuse(*this, "or negative drag"));
    drag_ = drag;
    if (body_) body_->SetLinearDamping(drag);
    WakeUp();
}

void Rigidbody2D::setAngularDrag(float angularDrag) {
    if (!engine::IsFinite(angularDrag) || angularDrag < 0) return void(Refuse(*this, "or negative angular drag"));
    angularDrag_ = angularDrag;
    if (body_) body_->SetAngularDamping(angularDrag);
    WakeUp();
}

void Rigidbody2D::setGravityScale(float scale) {
    if (!engine::IsFinite(scale)) return void(Refuse(*this, "gravity scale"));
    gravityScale_ = scale;
    if (body_) body_->SetGravityScale(scale);
    WakeUp();
}

void Rigidbody2D::setFreezeRotation(bool freeze) {
    if (freeze == freezeRotation_) return;
    freezeRotation_ = freeze;
    if (!body_) return;
    body_->SetFixedRotation(freeze);  // resets the mass data
    ApplyMass();
    body_->SetAwake(true);
}

bool Rigidbody2D::IsAwake() const { return body_ && body_->IsAwake(); }

void Rigidbody2D::WakeUp() {
    if (body_) body_->SetAwake(true);
}

Vec2 Rigidbody2D::position() const { return body_ ? FromB2(body_->GetPosition()) : transform().Position(); }

float Rigidbody2D::rotation() const { return body_ ? RadToDeg(body_->GetAngle()) : transform().Rotation(); }

void Rigidbody2D::OnEnable() {
    // Find may return null; the component then stays without a world, and OnDisable has nothing to
    // unregister from.
    world_ = PhysicsWorld::Find();
    if (world_) world_->Register(*this);
}

void Rigidbody2D::OnDisable() {
    if (world_) world_->Unregister(*this);
    world_ = nullptr;
}

void Rigidbody2D::OnDestroy() {
    // The world is looked up again because OnDisable clears world_.
    if (PhysicsWorld* world = PhysicsWorld::Find()) world->Forget(*this);
}

Rigidbody2D::~Rigidbody2D() {
    if (PhysicsWorld* world = PhysicsWorld::Find()) world->Forget(*this);
}

// Needs an existing body_, which is used without a check. Names are compared exactly, so "dynamic"
// is logged as unknown and replaced by "Dynamic".
void Rigidbody2D::ApplySettings() {
    if (bodyTypeName_ == "Dynamic") bodyType_ = RigidbodyType2D::Dynamic;
    else if (bodyTypeName_ == "Kinematic") bodyType_ = RigidbodyType2D::Kinematic;
    else if (bodyTypeName_ == "Static") bodyType_ = RigidbodyType2D::Static;
    else {
        Log::Write("Rigidbody2D on " + gameObject().Path() + ": unknown bodyType \"" + bodyTypeName_ +
                   "\" (Dynamic, Kinematic or Static); Dynamic used");
        bodyType_ = RigidbodyType2D::Dynamic;
        bodyTypeName_ = "Dynamic";
    }
    body_->SetType(BodyTypeToB2(bodyType_));
    body_->SetLinearDamping(drag_);
    body_->SetAngularDamping(angularDrag_);
    body_->SetGravityScale(gravityScale_);
    body_->SetFixedRotation(freezeRotation_);
    // Lets code that holds only the b2Body get back to this component, so the pointer must not
    // outlive it.
    body_->GetUserData().pointer = reinterpret_cast<uintptr_t>(this);
    // The mass is not set here, only marked as due, since it depends on the attached shapes.
    massDirty_ = true;
}

void Rigidbody2D::ApplyMass() {
    massDirty_ = false;
    if (!body_) return;
    // Start from the shapes' own values; otherwise a second call would scale data that an earlier
    // override had already changed.
    body_->ResetMassData();
    if (body_->GetType() != b2_dynamicBody || !HasMassOverride()) return;
    b2MassData data;
    body_->GetMassData(&data);
    // Inertia about the centre scales with the mass; Box2D takes it about the body origin.
    const float computedMass = data.mass;
    const float centralI = data.I - computedMass * b2Dot(data.center, data.center);
    const float m = mass_ > 0.0f ? mass_ : computedMass;
    const b2Vec2 center = IsFinite(centerOfMass_) ? engine::ToB2(centerOfMass_) : data.center;
    // Example: computed mass 2 with central inertia 1 and mass_ = 6 gives 1 * (6 / 2) = 3. With
    // the centre 1 unit from the origin, data.I becomes 3 + 6 * 1 = 9. The guard avoids dividing
    // by a zero mass.
    const float scaledI = computedMass > 0.0f ? centralI * (m / computedMass) : 0.0f;
    data.mass = m;
    data.center = center;
    data.I = scaledI + m * b2Dot(center, center);
    // A body whose shapes are not attached yet has no inertia to scale (Box2D asserts on it):
    // the override is applied once the world has attached them.
    if (!body_->IsFixedRotation() && !(scaledI > 0.0f)) {
        massDirty_ = true;
        return;
    }
    body_->SetMassData(&data);
}

}  // namespace engine
