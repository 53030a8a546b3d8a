/*
 * Keeps a collider's settings and turns them into Box2D fixtures on a body. Friction and
 * bounciness go straight to existing fixtures, while density, trigger and offset changes mark the
 * collider and its world dirty for a rebuild. In CreateFixtures the subclass's BuildShapes feeds
 * local shapes to a ShapeSink, which converts them to body space, drops those Box2D cannot take
 * and appends the rest to fixtures_. Because it appends, DestroyFixtures has to come before a
 * second build.
 */
#include "engine/physics/Collider2D.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Box2DConvert.h"
#include "engine/physics/CollisionMatrix.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
bool Refuse(const Component& c, const char* what) {
    Log::Write(std::string("Collider2D on ") + c.gameObject().Path() + ": refused non-finite or negative " + what);
    return false;
}
}  // namespace

void Collider2D::setFriction(float friction) {
    if (!IsFinite(friction) || friction < 0) return void(Refuse(*this, "friction"));
    friction_ = friction;
    for (b2Fixture* f : fixtures_) f->SetFriction(friction);
}

void Collider2D::setBounciness(float bounciness) {
    if (!IsFinite(bounciness) || bounciness < 0) return void(Refuse(*this, "bounciness"));
    bounciness_ = bounciness;
    for (b2Fixture* f : fixtures_) f->SetRestitution(bounciness);
}

void Collider2D::setDensity(float density) {
    if (!IsFinite(density) || density < 0) return void(Refuse(*this, "density"));
    density_ = density;
    ShapeChanged();
}

void Collider2D::setIsTrigger(bool trigger) {
    if (trigger == isTrigger_) return;
    isTrigger_ = trigger;
    ShapeChanged();
}

void Collider2D::setOffset(Vec2 offset) {
    if (!IsFinite(offset)) return void(Refuse(*this, "offset"));
    offset_ = offset;
    ShapeChanged();
}

// world_ is null while the collider is disabled; the dirty mark is then kept on the collider
// alone.
void Collider2D::ShapeChanged() {
    dirty_ = true;
    if (world_) world_->MarkCollidersDirty();
}

bool Collider2D::OverlapPoint(Vec2 worldPoint) const {
    if (world_) world_->Prepare();
    for (const b2Fixture* f : fixtures_)
        if (f->TestPoint(ToB2(worldPoint))) return true;
    return false;
}

void Collider2D::OnEnable() {
    world_ = PhysicsWorld::Find();
    if (world_) world_->Register(*this);
}

void Collider2D::OnDisable() {
    if (world_) world_->Unregister(*this);
    world_ = nullptr;
}

uint32_t Collider2D::RelativeVersion() const {
    // Version() sums the chain, so the difference counts the moves between body and collider.
    const GameObject& bodyObject = attached_ ? attached_->gameObject() : gameObject();
    // Example: a body summing to 5 and a collider to 7 give 2. Moving the body makes it 8 - 6,
    // still 2; moving the collider alone gives 3. Unsigned subtraction keeps this right when the
    // counters wrap.
    return gameObject().transform.Version() - bodyObject.transform.Version();
}

void Collider2D::CreateFixtures(b2Body& body, Rigidbody2D* attached, Vec2 bodyPosition, float bodyRotationDegrees) {
    body_ = &body;
    attached_ = attached;
    b2FixtureDef def;
    def.friction = friction_;
    def.restitution = bounciness_;
    def.density = density_;
    def.isSensor = isTrigger_;
    // Lets a fixture lead back to its collider, so the fixtures must not outlive this object.
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    builtLayer_ = gameObject().Layer();
    // Layer 3 gives bit value 8. A layer outside 0 to 31 gets no bit, since shifting by such an
    // amount is undefined.
    def.filter.categoryBits = builtLayer_ >= 0 && builtLayer_ < 32 ? 1u << builtLayer_ : 0u;
    def.filter.maskBits = CollisionMatrix::MaskFor(builtLayer_);
    ShapeSink sink;
    sink.collider_ = this;
    sink.body_ = &body;
    sink.def_ = &def;
    sink.transform_ = &transform();
    sink.offset_ = offset_;
    sink.bodyPosition_ = ToB2(bodyPosition);
    sink.bodyRotation_.Set(DegToRad(bodyRotationDegrees));
    const Vec2 scale = transform().LossyScale();
    builtScale_ = scale;
    // A circle cannot be stretched, so one factor serves both axes; scale (-3, 2) gives 3.
    sink.radiusScale_ = std::max(std::fabs(scale.x), std::fabs(scale.y));
    BuildShapes(sink);
    // Has to follow the assignment of attached_, which RelativeVersion reads.
    builtRelativeVersion_ = RelativeVersion();
    dirty_ = false;
    live_ = true;
}

void Collider2D::DestroyFixtures() {
    // Cleared first because Box2D can report the end of a contact from inside DestroyFixture.
    live_ = false;
    if (body_)
        for (b2Fixture* f : fixtures_) body_->DestroyFixture(f);
    fixtures_.clear();
    body_ = nullptr;
    attached_ = nullptr;
}

void Collider2D::UpdateFilter() {
    builtLayer_ = gameObject().Layer();
    b2Filter filter;
    filter.categoryBits = builtLayer_ >= 0 && builtLayer_ < 32 ? 1u << builtLayer_ : 0u;
    filter.maskBits = CollisionMatrix::MaskFor(builtLayer_);
    for (b2Fixture* f : fixtures_) f->SetFilterData(filter);
}

// --- ShapeSink ---

b2Vec2 Collider2D::ShapeSink::ToBody(Vec2 local) const {
    // A Box2D body has no scale, so TransformPoint bakes it into the point. World (5, 3) on a body
    // at (2, 3) turned 90 degrees becomes (0, -3).
    const b2Vec2 world = ToB2(transform_->TransformPoint(local + offset_));
    return b2MulT(bodyRotation_, world - bodyPosition_);
}

void Collider2D::ShapeSink::Add(const b2Shape& shape) {
    // Copied because one definition serves all shapes of the collider. The shape may be a local,
    // as CreateFixture clones it.
    b2FixtureDef def = *def_;
    def.shape = &shape;
    // A body's inertia about its centre of mass is what is left of the inertia about its origin
    // once the centre's share is taken off. For a shape far from the origin next to its size,
    // float leaves nothing (or less), and Box2D asserts as it adds or removes a fixture; within
    // this reach every subset of a body's shapes keeps a share float can hold.
    constexpr float kMaxReach = 200.0f;
    if (body_->GetType() != b2_staticBody && def.density > 0.0f) {
        b2MassData mass;
        shape.ComputeMass(&mass, 1.0f);
        b2AABB box;
        shape.ComputeAABB(&box, b2Transform(b2Vec2_zero, b2Rot(0.0f)), 0);
        const float extent = 0.5f * (box.upperBound - box.lowerBound).Length();
        // A 1 by 1 box has an extent of about 0.7, so its centre may lie a little over 140 units
        // from the origin.
        if (mass.center.Length() > kMaxReach * extent) {
            Log::Write("Collider2D on " + collider_->gameObject().Path() +
                       ": a shape more than " + std::to_string(static_cast<int>(kMaxReach)) +
                       " times its size away from its body's origin skipped");
            return;
        }
    }
    collider_->fixtures_.push_back(body_->CreateFixture(&def));
}

void Collider2D::ShapeSink::AddPolygon(const std::vector<Vec2>& points) {
    if (points.size() < 3 || points.size() > b2_maxPolygonVertices) {
        Log::Write("Collider2D on " + collider_->gameObject().Path() + ": polygon piece of " +
                   std::to_string(points.size()) + " points skipped");
        return;
    }
    b2Vec2 v[b2_maxPolygonVertices];
    float area2 = 0.0f;
    for (size_t i = 0; i < points.size(); ++i) v[i] = ToBody(points[i]);
    // Sums to twice the signed area. A mirroring scale turns the winding and the sign, hence the
    // fabs below.
    for (size_t i = 0; i < points.size(); ++i) area2 += b2Cross(v[i], v[(i + 1) % points.size()]);
    // Box2D welds points closer than half a slop and cannot hull a sliver; such a shape would
    // only assert inside it.
    int distinct = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        bool unique = true;
        for (size_t j = 0; j < i; ++j)
            unique = unique && b2DistanceSquared(v[i], v[j]) > 0.25f * b2_linearSlop * b2_linearSlop;
        distinct += unique;
    }
    // Written as a negated "greater than" so that a NaN area is refused too.
    if (distinct < 3 || !(std::fabs(area2) > 2.0f * b2_linearSlop * b2_linearSlop)) {
        Log::Write("Collider2D on " + collider_->gameObject().Path() + ": degenerate polygon skipped");
        return;
    }
    b2PolygonShape shape;
    shape.Set(v, static_cast<int32>(points.size()));
    Add(shape);
}

void Collider2D::ShapeSink::AddCircle(Vec2 center, float radius) {
    const float r = radius * radiusScale_;
    // The negation catches NaN, and IsFinite catches a product that overflowed to infinity.
    if (!(r > b2_linearSlop) || !IsFinite(r)) {
        Log::Write("Collider2D on " + collider_->gameObject().Path() + ": circle radius too small; skipped");
        return;
    }
    b2CircleShape shape;
    shape.m_p = ToBody(center);
    shape.m_radius = r;
    Add(shape);
}

void Collider2D::ShapeSink::AddEdge(Vec2 a, Vec2 b) {
    const b2Vec2 va = ToBody(a), vb = ToBody(b);
    // An edge no longer than one slop is dropped without a message.
    if (b2DistanceSquared(va, vb) <= b2_linearSlop * b2_linearSlop) return;
    b2EdgeShape shape;
    shape.SetTwoSided(va, vb);
    Add(shape);
}

}  // namespace engine
