/*
 * Box2D's begin and end callbacks keep one record per touching collider pair and queue an enter
 * with its first contact and an exit with its last. QueueStays then adds the stays of the heard
 * pairs, and Deliver empties the queue in order, first to the older collider's side and then to
 * the younger's. Who listens is cached on each collider and checked against component versions,
 * and the same cache decides which trigger pairs are made at all.
 */
#include "engine/physics/ContactTracker.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/DistanceJoint2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/SliderJoint2D.h"
#include "engine/physics/Box2DConvert.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include <algorithm>

namespace engine {

namespace {
// Null for a fixture that carries no collider; the callbacks test for that before they use the
// result.
Collider2D* ColliderOf(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }
}  // namespace

// The base filter applies the layer masks first. Solid pairs are made even when nobody listens,
// because they still have to push.
bool ContactTracker::ShouldCollide(b2Fixture* fa, b2Fixture* fb) {
    if (!b2ContactFilter::ShouldCollide(fa, fb)) return false;
    if (!fa->IsSensor() && !fb->IsSensor()) return true;
    Collider2D* ca = ColliderOf(fa);
    Collider2D* cb = ColliderOf(fb);
    if (!ca || !cb || IsHeard(*ca) || IsHeard(*cb)) return true;
    // Left out until someone on either side hears (PhysicsWorld refilters them then).
    ca->pairsLeftOut_ = cb->pairsLeftOut_ = true;
    return false;
}

void ContactTracker::BeginContact(b2Contact* contact) {
    Collider2D* ca = ColliderOf(contact->GetFixtureA());
    Collider2D* cb = ColliderOf(contact->GetFixtureB());
    if (!ca || !cb || ca == cb) return;
    b2Body* bodyA = contact->GetFixtureA()->GetBody();
    b2Body* bodyB = contact->GetFixtureB()->GetBody();
    // Box2D may hand over the fixtures in either order. Serials 7 and 4 give the key (4, 7) both
    // ways, and the bodies are swapped along so that the velocity stays b minus a.
    if (ca->serial_ > cb->serial_) {
        std::swap(ca, cb);
        std::swap(bodyA, bodyB);
    }
    const Key key{ca->serial_, cb->serial_};
    Pair& pair = pairs_[key];
    pair.contacts.push_back(contact);
    // Further fixtures of the same two colliders only lengthen the list. With two shapes resting
    // on the ground there is one enter, and the exit waits until both contacts have ended.
    if (pair.contacts.size() > 1) return;
    pair.key = key;
    pair.a = ca;
    pair.b = cb;
    pair.trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
    if (Heard(pair)) AddHeard(pair);
    // Called before the solver answers the contact: the velocities of the approach.
    pair.relativeVelocity = FromB2(bodyB->GetLinearVelocity() - bodyA->GetLinearVelocity());
    // The points are read now, since the contact may have changed or gone by the time the report
    // is delivered.
    queue_.push_back({Kind::Enter, ca, cb, pair.trigger, pair.relativeVelocity, PointsOf(pair), true});
}

void ContactTracker::EndContact(b2Contact* contact) {
    Collider2D* ca = ColliderOf(contact->GetFixtureA());
    Collider2D* cb = ColliderOf(contact->GetFixtureB());
    if (!ca || !cb || ca == cb) return;
    if (ca->serial_ > cb->serial_) std::swap(ca, cb);
    const Key key{ca->serial_, cb->serial_};
    auto it = pairs_.find(key);
    if (it == pairs_.end()) return;
    Pair& pair = it->second;
    // The contact must leave the list even when others remain, because PointsOf follows these
    // pointers later.
    pair.contacts.erase(std::remove(pair.contacts.begin(), pair.contacts.end(), contact), pair.contacts.end());
    if (!pair.contacts.empty()) return;
    queue_.push_back({Kind::Exit, ca, cb, pair.trigger, pair.relativeVelocity, {}, true});
    // Must come before the erase: heard_ holds a pointer to this record.
    if (pair.heard) RemoveHeard(pair);
    pairs_.erase(it);
}

bool ContactTracker::Heard(Pair& pair) { return !Receivers(*pair.a).empty() || !Receivers(*pair.b).empty(); }

// Inserts at the sorted place, so (2, 9) lands between (1, 5) and (3, 4) and the list needs no new
// sort.
void ContactTracker::AddHeard(Pair& pair) {
    pair.heard = true;
    const auto at = std::lower_bound(heard_.begin(), heard_.end(), pair.key,
                                     [](const Pair* p, const Key& k) { return p->key < k; });
    heard_.insert(at, &pair);
}

void ContactTracker::RemoveHeard(Pair& pair) {
    pair.heard = false;
    heard_.erase(std::remove(heard_.begin(), heard_.end(), &pair), heard_.end());
}

void ContactTracker::RefreshHeard() {
    heard_.clear();
    for (auto& [key, pair] : pairs_) {
        pair.heard = Heard(pair);
        if (pair.heard) heard_.push_back(&pair);
    }
    // The map is walked in no useful order; sorting by key restores the repeatable order of stays.
    std::sort(heard_.begin(), heard_.end(), [](const Pair* x, const Pair* y) { return x->key < y->key; });
    heardVersion_ = GameObject::LatestComponentsVersion();
    listenersStale_ = false;
}

std::vector<ContactPoint2D> ContactTracker::PointsOf(const Pair& pair) {
    std::vector<ContactPoint2D> points;
    if (pair.trigger) return points;
    size_t count = 0;
    for (const b2Contact* c : pair.contacts) count += static_cast<size_t>(c->GetManifold()->pointCount);
    points.reserve(count);
    for (b2Contact* c : pair.contacts) {
        b2WorldManifold wm;
        c->GetWorldManifold(&wm);
        // Box2D's normal points from fixture A to B; ours from pair.a to pair.b.
        const bool flipped = ColliderOf(c->GetFixtureA()) != pair.a;
        const Vec2 normal = flipped ? -FromB2(wm.normal) : FromB2(wm.normal);
        for (int i = 0; i < c->GetManifold()->pointCount; ++i) points.push_back({FromB2(wm.points[i]), normal});
    }
    return points;
}

void ContactTracker::QueueStays() {
    // A component added or removed anywhere, or a collider moved to another body, may change
    // who hears a pair; otherwise `heard` was settled when each pair began.
    if (listenersStale_ || heardVersion_ != GameObject::LatestComponentsVersion()) RefreshHeard();
    // The last value marks the points as known for triggers, which have none, and leaves solid
    // pairs to be looked up at delivery. A heard pair that began in this step gets its enter first
    // and then a stay.
    for (const Pair* pair : heard_)
        queue_.push_back({Kind::Stay, pair->a, pair->b, pair->trigger, pair->relativeVelocity, {}, pair->trigger});
}

void ContactTracker::Deliver() {
    // Take each report out before delivering: a hook may deliver further reports from inside
    // this loop, and may queue new ones.
    while (queueHead_ < queue_.size()) {
        // The head moves on before the hook runs, so a nested Deliver continues with the next
        // report instead of repeating this one. Moving the report out also keeps it valid if a
        // hook's new reports make the queue reallocate. When a nested call has emptied the queue,
        // both head and size are 0 and this loop ends.
        Report report = std::move(queue_[queueHead_++]);
        DeliverOne(report);
    }
    queue_.clear();
    queueHead_ = 0;
}

void ContactTracker::DeliverOne(Report& report) {
    // Enter and stay only between colliders still in the world; exits always (they are sent
    // while a removed collider is still alive).
    if (report.kind != Kind::Exit && (!report.a->live_ || !report.b->live_)) return;
    DeliverTo(report, true);
    DeliverTo(report, false);
}

namespace {
// Asked right before each call, because an earlier hook in the same loop may have disabled a
// component or destroyed its object.
bool Hears(const Component& c) { return c.IsActiveAndEnabled() && !c.gameObject().IsDestroyed(); }
}  // namespace

void ContactTracker::DeliverTo(Report& report, bool toA) {
    Collider2D& self = toA ? *report.a : *report.b;
    Collider2D& other = toA ? *report.b : *report.a;
    // This call also brings self.receivers_ up to date, which the loops below read directly.
    if (Receivers(self).empty()) return;
    // Index loops: a hook may add components, which rebuilds the cached list.
    if (report.trigger) {
        // Triggers have no enter hook; a listener learns of an overlap from its first stay.
        if (report.kind == Kind::Enter) return;
        for (size_t i = 0; i < self.receivers_.size(); ++i) {
            Component* c = self.receivers_[i];
            if (!Hears(*c)) continue;
            if (report.kind == Kind::Stay) c->OnTriggerStay2D(other);
            else c->OnTriggerExit2D(other);
        }
        return;
    }
    if (!report.pointsKnown) {
        // Found by key and not by a kept pointer, since a hook may have ended the pair after the
        // stay was queued; the points are then left empty. The result stays in the report, so the
        // second side does not look again.
        auto it = pairs_.find(Key{report.a->serial_, report.b->serial_});
        if (it != pairs_.end()) report.points = PointsOf(it->second);
        report.pointsKnown = true;
    }
    Collision2D collision;
    collision.collider = &other;
    collision.rigidbody = other.attachedRigidbody();
    collision.gameObject = &other.gameObject();
    collision.otherCollider = &self;
    collision.otherRigidbody = self.attachedRigidbody();
    // The report stores b minus a. If a moves at (2, 0) and b rests, a is told (-2, 0) and b is
    // told (2, 0).
    collision.relativeVelocity = toA ? report.relativeVelocity : -report.relativeVelocity;
    // b hears last, so it may take the points.
    collision.contacts = toA ? report.points : std::move(report.points);
    if (!toA)
        for (ContactPoint2D& p : collision.contacts) p.normal = -p.normal;
    for (size_t i = 0; i < self.receivers_.size(); ++i) {
        Component* c = self.receivers_[i];
        if (!Hears(*c)) continue;
        if (report.kind == Kind::Enter) c->OnCollisionEnter2D(collision);
        else if (report.kind == Kind::Stay) c->OnCollisionStay2D(collision);
        else c->OnCollisionExit2D(collision);
    }
}

const std::vector<Component*>& ContactTracker::Receivers(Collider2D& self) {
    GameObject& own = self.gameObject();
    Rigidbody2D* rb = self.attachedRigidbody();
    // Null when the body sits on the collider's own object, so that its components are not listed
    // twice.
    GameObject* bodyObject = rb && &rb->gameObject() != &own ? &rb->gameObject() : nullptr;
    // Versions never repeat across objects, so a freed body object cannot pass for a new one.
    if (self.receiversVersion_ != own.ComponentsVersion() || self.receiversBodyObject_ != bodyObject ||
        (bodyObject && self.receiversBodyVersion_ != bodyObject->ComponentsVersion()))
        RebuildReceivers(self, bodyObject);
    return self.receivers_;
}

void ContactTracker::RebuildReceivers(Collider2D& self, GameObject* bodyObject) {
    GameObject& own = self.gameObject();
    self.receivers_.clear();
    // A compound body hears about its child colliders too.
    for (GameObject* target : {&own, bodyObject}) {
        if (!target) continue;
        // Disabled components are listed too, since Hears sorts them out at delivery; a pair with
        // only disabled listeners therefore counts as heard. The collider's own object comes
        // before the body's, and objects between the two are not asked.
        for (const auto& c : target->Components())
            if ((c->Implements(Component::kReportHooks)) && !IsPhysicsComponent(*c)) self.receivers_.push_back(c.get());
    }
    self.receiversVersion_ = own.ComponentsVersion();
    self.receiversBodyObject_ = bodyObject;
    self.receiversBodyVersion_ = bodyObject ? bodyObject->ComponentsVersion() : 0;
}

// The type list is filled on first use and then kept. Only an exact type matches, and a component
// without a type counts as a possible listener.
bool ContactTracker::IsPhysicsComponent(const Component& c) {
    if (physicsTypes_.empty()) {
        const ComponentRegistry& r = ComponentRegistry::Instance();
        for (const ComponentType* t : {r.Find<Rigidbody2D>(), r.Find<BoxCollider2D>(), r.Find<CircleCollider2D>(),
                                       r.Find<PolygonCollider2D>(), r.Find<EdgeCollider2D>(), r.Find<HingeJoint2D>(),
                                       r.Find<SliderJoint2D>(), r.Find<DistanceJoint2D>()})
            if (t) physicsTypes_.push_back(t);
    }
    const ComponentType* type = c.Type();
    return type && std::find(physicsTypes_.begin(), physicsTypes_.end(), type) != physicsTypes_.end();
}

}  // namespace engine
