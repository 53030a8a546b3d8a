#pragma once

#include "engine/core/EngineSystem.h"
#include "engine/core/Vec2.h"
#include "engine/physics/ContactTracker.h"

#include <cstdint>
#include <memory>
#include <vector>

class b2Body;
class b2World;

namespace engine {

class Collider2D;
class Component;
class ComponentType;
class GameObject;
class Joint2D;
class Rigidbody2D;

/// The 2D physics world (Box2D): gravity (0, -9.81) by default, 8 velocity and 3 position
/// iterations. Each fixed step it brings bodies, shapes and joints up to date with the scene
/// (teleporting bodies whose transform the game moved), steps Box2D, writes the bodies' poses
/// back to their transforms and then delivers trigger and collision reports. Components find
/// it with PhysicsWorld::Find() (the current engine's system). Everything is kept and visited
/// in registration order, never pointer order, so a run repeats bit for bit.
class PhysicsWorld : public EngineSystem {
public:
    static constexpr int kVelocityIterations = 8;
    static constexpr int kPositionIterations = 3;

    PhysicsWorld();
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    /// The current engine's physics world, or null (logged once) when it has none.
    static PhysicsWorld* Find();

    Vec2 gravity() const;
    void setGravity(Vec2 gravity);

    /// The first collider (in creation order) whose shapes contain the point, on a layer in
    /// `layerMask` (bit 1 << layer); null when none.
    Collider2D* OverlapPoint(Vec2 worldPoint, uint32_t layerMask = 0xFFFFFFFFu);

    /// Live Box2D bodies and joints, the ground body included (tests watch for leaks).
    int BodyCount() const;
    int JointCount() const;
    /// FNV-1a over the exact bits of every body's position, angle and velocities: two runs
    /// that end with the same hash ended in the same physical state.
    uint64_t StateHash() const;

    void FixedStep(float dt) override;
    void SceneUnloading(Scene& scene) override;

    // --- Used by the physics components. ---
    void Register(Rigidbody2D& body);
    void Unregister(Rigidbody2D& body);
    void Forget(Rigidbody2D& body);
    void Register(Collider2D& collider);
    void Unregister(Collider2D& collider);
    void MarkCollidersDirty() { collidersDirty_ = true; }
    void Track(Joint2D& joint);
    void Untrack(Joint2D& joint);
    void Activate(Joint2D& joint);
    void Deactivate(Joint2D& joint);
    /// Brings Box2D up to date with the scene (also done before every step).
    void Prepare();

private:
    /// What a collider needs before the next step: nothing, a new collision filter (its
    /// object's layer changed), or its shapes rebuilt (new, moved, rescaled or re-parented).
    enum class ColliderChange { None, Filter, Rebuild };
    ColliderChange ChangeOf(const Collider2D& collider) const;

    void SyncBodyIn(Rigidbody2D& body);
    void SyncCollider(Collider2D& collider);
    /// Marks the bodies and colliders of the scenes' changed objects (and their subtrees).
    void TakeChanges();
    void MarkChanged(GameObject& object);
    enum class PhysicsRole { None, Body, Collider };
    PhysicsRole RoleOf(Component& component);
    /// Trigger pairs left out because nobody heard them are asked for again once a side may
    /// hear (components came or went, or a collider moved to another body).
    void RefilterNewlyHeard();
    /// Drops the changes that our own pose writes announced.
    void ForgetOwnChanges();
    void AttachCollider(Collider2D& collider);
    void DetachCollider(Collider2D& collider);
    Rigidbody2D* FindCarrier(const Collider2D& collider) const;
    void CreateJoints();
    void WriteBodiesOut();
    void RebuildWriteOrder();

    std::unique_ptr<b2World> world_;
    b2Body* ground_ = nullptr;
    ContactTracker tracker_;
    std::vector<std::pair<const ComponentType*, PhysicsRole>> roles_;  // see RoleOf
    uint64_t refilterVersion_ = 0;
    bool attachmentsRefilter_ = false;
    std::vector<Rigidbody2D*> bodies_;
    std::vector<Rigidbody2D*> writeOrder_;  // parents before children
    std::vector<Collider2D*> colliders_;
    std::vector<Joint2D*> joints_;  // every joint from Awake to OnDestroy
    uint64_t nextSerial_ = 0;
    bool collidersDirty_ = false;
    bool bodiesChanged_ = false;     // some body has changed_ set
    bool collidersChanged_ = false;  // some collider has changed_ set
    bool attachmentsDirty_ = false;
    bool jointsPending_ = false;
    bool writeOrderDirty_ = false;
    bool stepping_ = false;
};

}  // namespace engine
