#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Box2DConvert.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Joint2D.h"
#include "engine/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cstring>

namespace engine {

namespace {
template <class T>
void Erase(std::vector<T*>& list, T* item) {
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

int Depth(const GameObject& o) {
    int d = 0;
    for (const GameObject* p = o.Parent(); p; p = p->Parent()) ++d;
    return d;
}
}  // namespace

PhysicsWorld::PhysicsWorld() : world_(std::make_unique<b2World>(b2Vec2(0.0f, -9.81f))) {
    world_->SetContactListener(&tracker_);
    world_->SetContactFilter(&tracker_);
    b2BodyDef def;
    ground_ = world_->CreateBody(&def);
}

PhysicsWorld::~PhysicsWorld() {
    // Components that outlive the world must not reach into it.
    for (Rigidbody2D* rb : bodies_) {
        rb->body_ = nullptr;
        rb->world_ = nullptr;
    }
    for (Collider2D* c : colliders_) {
        c->fixtures_.clear();
        c->body_ = c->ownStaticBody_ = nullptr;
        c->live_ = false;
        c->world_ = nullptr;
    }
    for (Joint2D* j : joints_) {
        j->joint_ = nullptr;
        j->world_ = nullptr;
    }
    world_->SetContactListener(nullptr);
    world_->SetContactFilter(nullptr);
}

PhysicsWorld* PhysicsWorld::Find() {
    if (!Engine::HasCurrent()) return nullptr;
    PhysicsWorld* world = Engine::Current().GetSystem<PhysicsWorld>();
    static bool logged = false;
    if (!world && !logged) {
        Log::Write("Physics: the engine has no PhysicsWorld system; bodies and colliders do nothing");
        logged = true;
    }
    return world;
}

Vec2 PhysicsWorld::gravity() const { return FromB2(world_->GetGravity()); }

void PhysicsWorld::setGravity(Vec2 gravity) {
    if (!IsFinite(gravity)) {
        Log::Write("PhysicsWorld: refused non-finite gravity");
        return;
    }
    world_->SetGravity(ToB2(gravity));
    for (Rigidbody2D* rb : bodies_) rb->WakeUp();
}

int PhysicsWorld::BodyCount() const { return world_->GetBodyCount(); }
int PhysicsWorld::JointCount() const { return world_->GetJointCount(); }

// --- Bodies ---

void PhysicsWorld::Register(Rigidbody2D& rb) {
    if (rb.body_) return;
    b2BodyDef def;
    def.position = ToB2(rb.transform().Position());
    def.angle = DegToRad(rb.transform().Rotation());
    rb.body_ = world_->CreateBody(&def);
    rb.ApplySettings();
    rb.body_->SetLinearVelocity(ToB2(rb.pendingVelocity_));
    rb.body_->SetAngularVelocity(DegToRad(rb.pendingAngularVelocity_));
    rb.writtenVersion_ = rb.transform().Version();
    bodies_.push_back(&rb);
    attachmentsDirty_ = writeOrderDirty_ = jointsPending_ = true;
}

void PhysicsWorld::Unregister(Rigidbody2D& rb) {
    if (!rb.body_) return;
    rb.pendingVelocity_ = rb.velocity();
    rb.pendingAngularVelocity_ = rb.angularVelocity();
    for (Collider2D* c : colliders_)
        if (c->body_ == rb.body_) DetachCollider(*c);
    for (Joint2D* j : joints_)
        if (j->Uses(rb.body_)) j->DestroyJoint();
    world_->DestroyBody(rb.body_);
    rb.body_ = nullptr;
    Erase(bodies_, &rb);
    attachmentsDirty_ = writeOrderDirty_ = jointsPending_ = true;
    if (!stepping_) tracker_.Deliver();
}

void PhysicsWorld::Forget(Rigidbody2D& rb) {
    for (Joint2D* j : joints_)
        if (j->connectedBody_ == &rb) {
            j->DestroyJoint();
            j->connectedBody_ = nullptr;
            j->connectedLost_ = true;
        }
}

void PhysicsWorld::RebuildWriteOrder() {
    writeOrder_ = bodies_;
    std::stable_sort(writeOrder_.begin(), writeOrder_.end(), [](const Rigidbody2D* a, const Rigidbody2D* b) {
        return Depth(a->gameObject()) < Depth(b->gameObject());
    });
    for (Rigidbody2D* rb : writeOrder_) {
        rb->hasBodyAncestor_ = false;
        for (const GameObject* p = rb->gameObject().Parent(); p && !rb->hasBodyAncestor_; p = p->Parent())
            if (Rigidbody2D* other = p->GetComponent<Rigidbody2D>(); other && other->body_) rb->hasBodyAncestor_ = true;
    }
    writeOrderDirty_ = false;
}

void PhysicsWorld::SyncBodyIn(Rigidbody2D& rb) {
    // A transform moved by the game since our last write teleports its body.
    const uint32_t version = rb.transform().Version();
    if (version == rb.writtenVersion_) return;
    rb.body_->SetTransform(ToB2(rb.transform().Position()), DegToRad(rb.transform().Rotation()));
    rb.body_->SetAwake(true);
    rb.writtenVersion_ = version;
    rb.teleported_ = true;
}

PhysicsWorld::PhysicsRole PhysicsWorld::RoleOf(Component& c) {
    // Many objects announce a move every frame (clouds, wheel pictures, the camera) and carry
    // no physics at all: one cast per component type, not per component and frame.
    const ComponentType* type = c.Type();
    if (!type) return dynamic_cast<Rigidbody2D*>(&c) ? PhysicsRole::Body
                      : dynamic_cast<Collider2D*>(&c) ? PhysicsRole::Collider
                                                      : PhysicsRole::None;
    for (const auto& [known, role] : roles_)
        if (known == type) return role;
    const PhysicsRole role = dynamic_cast<Rigidbody2D*>(&c) ? PhysicsRole::Body
                             : dynamic_cast<Collider2D*>(&c) ? PhysicsRole::Collider
                                                             : PhysicsRole::None;
    roles_.emplace_back(type, role);
    return role;
}

void PhysicsWorld::MarkChanged(GameObject& object) {
    // What moves with the object: its own and its descendants' bodies and colliders.
    for (const auto& c : object.Components()) {
        switch (RoleOf(*c)) {
            case PhysicsRole::Body:
                if (auto* rb = static_cast<Rigidbody2D*>(c.get()); rb->world_ == this && rb->body_) {
                    rb->changed_ = true;
                    bodiesChanged_ = true;
                }
                break;
            case PhysicsRole::Collider:
                if (auto* collider = static_cast<Collider2D*>(c.get()); collider->world_ == this) {
                    collider->changed_ = true;
                    collidersChanged_ = true;
                }
                break;
            case PhysicsRole::None:
                break;
        }
    }
    for (GameObject* child : object.Children()) MarkChanged(*child);
}

void PhysicsWorld::RefilterNewlyHeard() {
    const uint64_t version = GameObject::LatestComponentsVersion();
    if (version == refilterVersion_ && !attachmentsRefilter_) return;
    refilterVersion_ = version;
    attachmentsRefilter_ = false;
    bool refiltered = false;
    for (Collider2D* c : colliders_)
        if (c->pairsLeftOut_ && tracker_.IsHeard(*c)) {
            c->pairsLeftOut_ = false;
            for (b2Fixture* f : c->fixtures_) f->Refilter();
            refiltered = true;
        }
    // Box2D would make the pairs only at the end of the coming step; made now, the step
    // reports them as a pair that was never left out would be. (The world itself is not const.)
    if (refiltered) const_cast<b2ContactManager&>(world_->GetContactManager()).FindNewContacts();
}

void PhysicsWorld::TakeChanges() {
    if (!Engine::HasCurrent()) return;
    Engine& engine = Engine::Current();
    for (Scene* scene : {&engine.PersistentScene(), &engine.ActiveScene()})
        if (scene->HasChangedObjects())
            for (GameObject* o : scene->TakeChangedObjects()) MarkChanged(*o);
}

void PhysicsWorld::ForgetOwnChanges() {
    if (!Engine::HasCurrent()) return;
    Engine& engine = Engine::Current();
    for (Scene* scene : {&engine.PersistentScene(), &engine.ActiveScene()}) scene->TakeChangedObjects();
}

void PhysicsWorld::WriteBodiesOut() {
    if (writeOrderDirty_) RebuildWriteOrder();
    for (Rigidbody2D* rb : writeOrder_) {
        const b2Body* body = rb->body_;
        // A child body must be rewritten after its moved parent, even asleep.
        if (body->GetType() == b2_staticBody || (!body->IsAwake() && !rb->hasBodyAncestor_)) continue;
        Transform& t = rb->transform();
        t.SetPosition(FromB2(body->GetPosition()));
        t.SetRotation(RadToDeg(body->GetAngle()));
        // Parents are written first, so this version already counts a moved parent body.
        rb->writtenVersion_ = t.Version();
    }
}

// --- Colliders ---

void PhysicsWorld::Register(Collider2D& c) {
    if (c.serial_ == 0) c.serial_ = ++nextSerial_;
    colliders_.push_back(&c);
    c.dirty_ = true;
    collidersDirty_ = true;
}

void PhysicsWorld::Unregister(Collider2D& c) {
    DetachCollider(c);
    Erase(colliders_, &c);
    if (!stepping_) tracker_.Deliver();
}

Rigidbody2D* PhysicsWorld::FindCarrier(const Collider2D& c) const {
    for (const GameObject* o = &c.gameObject(); o; o = o->Parent())
        for (Rigidbody2D* rb : o->GetComponents<Rigidbody2D>())
            if (rb->body_) return rb;
    return nullptr;
}

void PhysicsWorld::AttachCollider(Collider2D& c) {
    Rigidbody2D* carrier = FindCarrier(c);
    b2Body* body = carrier ? carrier->body_ : nullptr;
    if (!body) {
        // Static scenery: a body of its own, placed at the collider's object.
        b2BodyDef def;
        def.position = ToB2(c.transform().Position());
        def.angle = DegToRad(c.transform().Rotation());
        c.ownStaticBody_ = world_->CreateBody(&def);
        c.ownBodyVersion_ = c.transform().Version();
        body = c.ownStaticBody_;
    }
    c.CreateFixtures(*body, carrier, FromB2(body->GetPosition()), RadToDeg(body->GetAngle()));
    if (carrier) carrier->massDirty_ = true;
    tracker_.AttachmentsChanged();
    attachmentsRefilter_ = true;
}

void PhysicsWorld::DetachCollider(Collider2D& c) {
    if (c.attached_) c.attached_->massDirty_ = true;
    c.DestroyFixtures();
    if (c.ownStaticBody_) {
        world_->DestroyBody(c.ownStaticBody_);
        c.ownStaticBody_ = nullptr;
    }
}

PhysicsWorld::ColliderChange PhysicsWorld::ChangeOf(const Collider2D& c) const {
    if (c.dirty_ || !c.body_) return ColliderChange::Rebuild;
    if (attachmentsDirty_ && FindCarrier(c) != c.attached_) return ColliderChange::Rebuild;
    if (c.ownStaticBody_) {
        // Scenery moved by the game: rebuilt in place, which also picks up a new scale.
        if (c.transform().Version() != c.ownBodyVersion_) return ColliderChange::Rebuild;
    } else {
        // Moved against its body, or carried by a teleported body with a new scale.
        if (c.RelativeVersion() != c.builtRelativeVersion_) return ColliderChange::Rebuild;
        if (c.attached_->teleported_ && !(c.transform().LossyScale() == c.builtScale_)) return ColliderChange::Rebuild;
    }
    return c.builtLayer_ != c.gameObject().Layer() ? ColliderChange::Filter : ColliderChange::None;
}

void PhysicsWorld::SyncCollider(Collider2D& c) {
    switch (ChangeOf(c)) {
        case ColliderChange::Rebuild:
            DetachCollider(c);
            AttachCollider(c);
            break;
        case ColliderChange::Filter:
            c.UpdateFilter();
            break;
        case ColliderChange::None:
            break;
    }
}

// --- Joints ---

void PhysicsWorld::Track(Joint2D& j) {
    if (std::find(joints_.begin(), joints_.end(), &j) == joints_.end()) joints_.push_back(&j);
}

void PhysicsWorld::Untrack(Joint2D& j) {
    j.DestroyJoint();
    Erase(joints_, &j);
}

void PhysicsWorld::Activate(Joint2D& j) {
    j.active_ = true;
    jointsPending_ = true;
}

void PhysicsWorld::Deactivate(Joint2D& j) {
    j.active_ = false;
    j.WakeBodies();
    j.DestroyJoint();
}

void PhysicsWorld::CreateJoints() {
    bool waiting = false;
    for (Joint2D* j : joints_)
        if (j->active_ && !j->joint_ && !j->TryCreate(*world_, *ground_)) waiting = true;
    jointsPending_ = waiting;
}

// --- The step ---

void PhysicsWorld::Prepare() {
    if (stepping_) return;
    // Only what the game changed since the last step is looked at, in registration order (the
    // order Box2D hears of it decides its results); a new, removed or reshaped collider or
    // body has everything looked at.
    TakeChanges();
    const bool everything = collidersDirty_ || attachmentsDirty_;
    if (everything || bodiesChanged_)
        for (Rigidbody2D* rb : bodies_)
            if (everything || rb->changed_) {
                rb->changed_ = false;
                SyncBodyIn(*rb);
            }
    if (everything || collidersChanged_)
        for (Collider2D* c : colliders_)
            if (everything || c->changed_) {
                c->changed_ = false;
                SyncCollider(*c);
            }
    collidersDirty_ = attachmentsDirty_ = bodiesChanged_ = collidersChanged_ = false;
    for (Rigidbody2D* rb : bodies_) {
        rb->teleported_ = false;
        if (rb->massDirty_) rb->ApplyMass();
    }
    // Joints check for changed anchors too: a remade joint waits here.
    for (Joint2D* j : joints_)
        if (j->active_ && !j->joint_) jointsPending_ = true;
    if (jointsPending_) CreateJoints();
    RefilterNewlyHeard();
    tracker_.Deliver();
}

uint64_t PhysicsWorld::StateHash() const {
    uint64_t hash = 1469598103934665603ull;
    auto mix = [&hash](float value) {
        uint32_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        for (int i = 0; i < 4; ++i) hash = (hash ^ ((bits >> (8 * i)) & 0xFFu)) * 1099511628211ull;
    };
    for (const b2Body* body = world_->GetBodyList(); body; body = body->GetNext()) {
        const b2Vec2 p = body->GetPosition(), v = body->GetLinearVelocity();
        for (const float value : {p.x, p.y, body->GetAngle(), v.x, v.y, body->GetAngularVelocity()}) mix(value);
    }
    return hash;
}

void PhysicsWorld::FixedStep(float dt) {
    if (!(dt > 0.0f) || !IsFinite(dt)) return;
    Prepare();
    stepping_ = true;
    world_->Step(dt, kVelocityIterations, kPositionIterations);
    stepping_ = false;
    // Changes made by report hooks inside Prepare wait for the next step; then our own pose
    // writes are no changes by the game.
    TakeChanges();
    WriteBodiesOut();
    ForgetOwnChanges();
    tracker_.QueueStays();
    tracker_.Deliver();
}

void PhysicsWorld::SceneUnloading(Scene& scene) {
    // The scene's components leave through OnDisable as it is torn down; reports of the
    // last step are delivered now, while every receiver is still whole.
    tracker_.Deliver();
}

Collider2D* PhysicsWorld::OverlapPoint(Vec2 worldPoint, uint32_t layerMask) {
    if (!IsFinite(worldPoint)) return nullptr;
    Prepare();
    Collider2D* best = nullptr;
    for (Collider2D* c : colliders_) {
        const int layer = c->gameObject().Layer();
        if (layer < 0 || layer >= 32 || !((layerMask >> layer) & 1u)) continue;
        if ((!best || c->serial_ < best->serial_) && c->OverlapPoint(worldPoint)) best = c;
    }
    return best;
}

}  // namespace engine
