#pragma once

#include "engine/core/Vec2.h"
#include "engine/physics/ContactPoint2D.h"

#include <box2d/b2_world_callbacks.h>

#include <cstdint>
#include <utility>
#include <vector>

class b2Contact;

namespace engine {

class Collider2D;
class Component;
class ComponentType;
class GameObject;

/// Turns Box2D's contact callbacks into the engine's trigger and collision reports. Touching
/// pairs are kept per pair of colliders (several fixtures of one collider count once), keyed by
/// the colliders' creation order, so reports come in the same order on every run. Box2D calls
/// in here during a step and while fixtures are destroyed; nothing in here changes the world:
/// the reports are queued and delivered by Deliver(), outside Box2D's callbacks.
class ContactTracker : public b2ContactListener {
public:
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;

    /// Queues a stay report for every touching pair (after each step).
    void QueueStays();
    /// Delivers the queued reports in order. Safe to re-enter from a report hook (a hook that
    /// disables a collider delivers that collider's exits on the spot).
    void Deliver();
    size_t TouchingPairs() const { return pairs_.size(); }

private:
    enum class Kind { Enter, Stay, Exit };
    using Key = std::pair<uint64_t, uint64_t>;  // the colliders' serials, lower first
    struct Pair {
        Key key;
        Collider2D* a = nullptr;  // the collider created first
        Collider2D* b = nullptr;
        bool trigger = false;
        Vec2 relativeVelocity;  // b's body velocity minus a's, when the pair began touching
        std::vector<b2Contact*> contacts;
    };
    struct Report {
        Kind kind;
        Collider2D* a;
        Collider2D* b;
        bool trigger;
        Vec2 relativeVelocity;
        std::vector<ContactPoint2D> points;  // normals from a towards b
        bool pointsKnown;                    // stays look their points up only when asked
    };

    /// The pair with this key, or where it would go.
    std::vector<Pair>::iterator LowerBound(const Key& key);
    static std::vector<ContactPoint2D> PointsOf(const Pair& pair);
    void DeliverOne(Report& report);
    void DeliverTo(Report& report, bool toA);
    /// The components of the collider's object and its body's object that take reports,
    /// cached until either object's components change.
    const std::vector<Component*>& Receivers(Collider2D& self);
    void RebuildReceivers(Collider2D& self, GameObject* bodyObject);
    /// The engine's own physics components never take reports; skipping them keeps the
    /// delivery cheap for the many corner and shape objects that have nothing else.
    bool IsPhysicsComponent(const Component& c);

    // Sorted by key: walked every step, so kept in one block rather than a tree.
    std::vector<Pair> pairs_;
    // Reports from queueHead_ on are still to be delivered; the storage is reused every step.
    std::vector<Report> queue_;
    size_t queueHead_ = 0;
    std::vector<const ComponentType*> physicsTypes_;
};

}  // namespace engine
