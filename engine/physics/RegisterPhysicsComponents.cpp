/*
 * Enters the physics component types into the shared ComponentRegistry, each under a name equal to
 * its C++ class name.
 */
#include "engine/physics/RegisterPhysicsComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/DistanceJoint2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/SliderJoint2D.h"

namespace engine {

void RegisterPhysicsComponents() {
    ComponentRegistry& r = ComponentRegistry::Instance();
    // The string is the key the registry receives for the type, so renaming a class leaves the key
    // alone, while editing the string changes the name under which scene data must ask for it.
    r.Register<Rigidbody2D>("Rigidbody2D");
    r.Register<BoxCollider2D>("BoxCollider2D");
    r.Register<CircleCollider2D>("CircleCollider2D");
    r.Register<PolygonCollider2D>("PolygonCollider2D");
    r.Register<EdgeCollider2D>("EdgeCollider2D");
    r.Register<HingeJoint2D>("HingeJoint2D");
    r.Register<SliderJoint2D>("SliderJoint2D");
    r.Register<DistanceJoint2D>("DistanceJoint2D");
}

}  // namespace engine
