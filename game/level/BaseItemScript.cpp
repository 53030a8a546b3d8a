/*
 * Sets up the per-corner records of a cargo item and maps a corner object back to its index. Awake
 * builds three parallel lists whose shared position 0 to 3 is the corner index; outlines then use
 * CornerIndexOf to find which flag to change, so the lists must keep the same order and length.
 */
#include "game/level/BaseItemScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody2D.h"

#include <algorithm>

namespace game {

namespace {
// Items turn more sluggishly than the bodies' scene value so that a tipped load settles.
constexpr float kAngularDragFactor = 1.5f;
}  // namespace

void BaseItemScript::Declare(engine::TypeBuilder<BaseItemScript>& t) {
    t.Field("Collider1", &BaseItemScript::Collider1)
        .Field("Collider2", &BaseItemScript::Collider2)
        .Field("Collider3", &BaseItemScript::Collider3)
        .Field("Collider4", &BaseItemScript::Collider4)
        .Field("Collider1Triggered", &BaseItemScript::Collider1Triggered)
        .Field("Collider2Triggered", &BaseItemScript::Collider2Triggered)
        .Field("Collider3Triggered", &BaseItemScript::Collider3Triggered)
        .Field("Collider4Triggered", &BaseItemScript::Collider4Triggered)
        .Field("IsPartlyInside", &BaseItemScript::IsPartlyInside)
        .Field("IsGrabbed", &BaseItemScript::IsGrabbed);
}

void BaseItemScript::Awake() {
    ListOfColliders = {Collider1, Collider2, Collider3, Collider4};
    // The scene flags are copied once; later changes to Collider1Triggered and its siblings do not
    // reach this list.
    ListOfTriggerBooleans = {Collider1Triggered, Collider2Triggered, Collider3Triggered, Collider4Triggered};
    ListOfCarIdsWhereCornersAreInside.insert(ListOfCarIdsWhereCornersAreInside.end(), kCornerCount, kNoCar);
    if (std::count(ListOfColliders.begin(), ListOfColliders.end(), nullptr) > 0)
        engine::Log::Write("BaseItemScript: " + gameObject().Path() +
                           " lacks a corner collider; it can never count as inside");
    rb = gameObject().GetComponent<engine::Rigidbody2D>();
    // Scales the scene's value instead of replacing it, so a body with drag 2 ends up with 3 and
    // differences between items remain.
    if (rb)
        rb->setAngularDrag(rb->angularDrag() * kAngularDragFactor);
    else
        engine::Log::Write("BaseItemScript: " + gameObject().Path() + " has no Rigidbody2D");
}

int BaseItemScript::CornerIndexOf(const engine::GameObject& corner) const {
    // Compares addresses, so just the listed object itself matches, not a child or a copy of it.
    const auto it = std::find(ListOfColliders.begin(), ListOfColliders.end(), &corner);
    return it == ListOfColliders.end() ? -1 : static_cast<int>(it - ListOfColliders.begin());
}

}  // namespace game
