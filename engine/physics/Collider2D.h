#pragma once

#include "engine/core/ComponentType.h"
#include "engine/core/Vec2.h"

#include <box2d/b2_math.h>

#include <cstdint>
#include <vector>

class b2Body;
class b2Fixture;
class b2Shape;
struct b2FixtureDef;

namespace engine {

class PhysicsWorld;
class Rigidbody2D;

/// Base of the 2D colliders. A collider belongs to the Rigidbody2D on its own object or on
/// the nearest ancestor (compound bodies); with none above it, it is static scenery with a
/// body of its own. Its shape is placed by its object's transform relative to the body's
/// object, scale included. The physics layer is its object's Layer(); which layers touch is
/// the CollisionMatrix. A trigger reports overlaps (OnTriggerStay2D/Exit2D) but does not push.
/// Disabling the collider, deactivating or destroying its object removes its shapes and ends
/// its contacts with exit reports.
class Collider2D : public Component {
public:
    /// The fields every collider type declares (friction, bounciness, density, isTrigger, offset).
    template <class C>
    static void DeclareCommon(TypeBuilder<C>& t) {
        t.Field("friction", static_cast<float C::*>(&Collider2D::friction_), 0.0, 1e6)
            .Field("bounciness", static_cast<float C::*>(&Collider2D::bounciness_), 0.0, 1.0)
            .Field("density", static_cast<float C::*>(&Collider2D::density_), 0.0, 1e9)
            .Field("isTrigger", static_cast<bool C::*>(&Collider2D::isTrigger_))
            .Field("offset", static_cast<Vec2 C::*>(&Collider2D::offset_));
    }

    float friction() const { return friction_; }
    void setFriction(float friction);
    /// Restitution, 0 (no bounce) to 1.
    float bounciness() const { return bounciness_; }
    void setBounciness(float bounciness);
    /// kg per square world unit; gives the body its mass unless the body's mass is set.
    float density() const { return density_; }
    void setDensity(float density);
    bool isTrigger() const { return isTrigger_; }
    void setIsTrigger(bool trigger);
    /// Shift of the shape in the collider object's local coordinates.
    Vec2 offset() const { return offset_; }
    void setOffset(Vec2 offset);

    /// The body this collider moves with, or null for static scenery.
    Rigidbody2D* attachedRigidbody() const { return attached_; }
    /// True if the world point lies inside this collider's shapes.
    bool OverlapPoint(Vec2 worldPoint) const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    /// Receives the shapes of a collider, in the collider object's local coordinates (offset
    /// not yet applied), and turns them into fixtures on the body.
    class ShapeSink {
    public:
        /// A convex polygon of 3 to 8 points; degenerate ones are logged and skipped.
        void AddPolygon(const std::vector<Vec2>& points);
        void AddCircle(Vec2 center, float radius);
        /// A two-sided segment.
        void AddEdge(Vec2 a, Vec2 b);

    private:
        friend class Collider2D;
        b2Vec2 ToBody(Vec2 local) const;
        void Add(const b2Shape& shape);

        Collider2D* collider_ = nullptr;
        b2Body* body_ = nullptr;
        const b2FixtureDef* def_ = nullptr;
        // collider-local -> world through the object's transform, then into the body's frame.
        const Transform* transform_ = nullptr;
        Vec2 offset_{};
        b2Vec2 bodyPosition_{0, 0};
        b2Rot bodyRotation_;
        float radiusScale_ = 1.0f;
    };

    virtual void BuildShapes(ShapeSink& sink) const = 0;
    /// Subclasses call this when their shape data changed: the fixtures are rebuilt before
    /// the next step.
    void ShapeChanged();

private:
    friend class PhysicsWorld;
    friend class ContactTracker;

    void CreateFixtures(b2Body& body, Rigidbody2D* attached, Vec2 bodyPosition, float bodyRotationDegrees);
    void DestroyFixtures();
    void UpdateFilter();
    uint32_t RelativeVersion() const;

    float friction_ = 0.4f;
    float bounciness_ = 0.0f;
    float density_ = 1.0f;
    bool isTrigger_ = false;
    Vec2 offset_{};

    PhysicsWorld* world_ = nullptr;
    uint64_t serial_ = 0;  // creation order in the world: the order of reports
    std::vector<b2Fixture*> fixtures_;
    b2Body* body_ = nullptr;          // the body the fixtures are on
    b2Body* ownStaticBody_ = nullptr;  // set when no Rigidbody2D carries this collider
    Rigidbody2D* attached_ = nullptr;
    uint32_t builtRelativeVersion_ = 0;
    Vec2 builtScale_{1, 1};
    uint32_t ownBodyVersion_ = 0;
    int builtLayer_ = -1;
    // Components that hear this collider's reports (see ContactTracker::Receivers).
    std::vector<Component*> receivers_;
    uint64_t receiversVersion_ = 0;  // the own object's ComponentsVersion() when built
    const GameObject* receiversBodyObject_ = nullptr;
    uint64_t receiversBodyVersion_ = 0;
    bool dirty_ = true;
    bool changed_ = false;  // its object or an ancestor announced a change
    bool pairsLeftOut_ = false;  // a trigger pair of it was not made: nobody heard it then
    bool live_ = false;  // shapes exist and may report
};

}  // namespace engine
