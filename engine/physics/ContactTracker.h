#pragma once

#include "engine/core/Vec2.h"
#include "engine/physics/ContactPoint2D.h"

#include <box2d/b2_world_callbacks.h>

#include <cstdint>
#include <unordered_map>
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
/// It also filters Box2D's new pairs (ShouldCollide).
class ContactTracker : public b2ContactListener, public b2ContactFilter {
public:
    /// Box2D asks before it makes a contact. A pair with a trigger that no component of either
    /// side hears is not made: a trigger pushes nothing, so it would only cost an overlap test
    /// every step (the corner triggers of every item against the ground, for one).
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    /// Whether a component of the collider's object or of its body's object takes reports.
    bool IsHeard(Collider2D& collider) { return !Receivers(collider).empty(); }
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;

    /// Queues a stay report for every touching pair that a component hears (after each
    /// step). Pairs that nobody hears, asleep or not, cost nothing here.
    void QueueStays();
    /// A collider was attached to another body (or none): who hears its pairs may change.
    void AttachmentsChanged() { listenersStale_ = true; }
    /// Delivers the queued reports in order. Safe to re-enter from a report hook (a hook that
    /// disables a collider delivers that collider's exits on the spot).
    void Deliver();
    size_t TouchingPairs() const { return pairs_.size(); }

private:
    enum class Kind { Enter, Stay, Exit };
    using Key = std::pair<uint64_t, uint64_t>;  // the colliders' serials, lower first
    struct KeyHash {
        size_t operator()(const Key& k) const { return std::hash<uint64_t>()(k.first * 0x9E3779B97F4A7C15ull ^ k.second); }
    };
    struct Pair {
        Key key;
        Collider2D* a = nullptr;  // the collider created first
        Collider2D* b = nullptr;
        bool trigger = false;
        bool heard = false;  // a component of either side takes reports (in heard_)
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

    /// Whether a component of either collider takes reports.
    bool Heard(Pair& pair);
    void AddHeard(Pair& pair);
    void RemoveHeard(Pair& pair);
    /// Receivers changed somewhere: every pair is asked again.
    void RefreshHeard();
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

    // Looked up by key; never walked in a step. Nodes stay put, so heard_ can point at them.
    std::unordered_map<Key, Pair, KeyHash> pairs_;
    // The pairs someone hears, sorted by key: the order of stay reports.
    std::vector<Pair*> heard_;
    // The receivers that decided `heard` were read at this LatestComponentsVersion().
    uint64_t heardVersion_ = 0;
    bool listenersStale_ = false;
    // Reports from queueHead_ on are still to be delivered; the storage is reused every step.
    std::vector<Report> queue_;
    size_t queueHead_ = 0;
    std::vector<const ComponentType*> physicsTypes_;
};

}  // namespace engine
