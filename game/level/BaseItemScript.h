#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"

#include <vector>

namespace engine {
class GameObject;
class Rigidbody2D;
}  // namespace engine

namespace game {

/// Base of every cargo item. An item has four corner colliders; it counts as inside an area
/// only when all four corners are. Per corner it keeps two independent records: whether the
/// corner lies in the item's target outline, and the id of the vehicle whose load area holds it.
class BaseItemScript : public engine::Component {
public:
    static constexpr int kCornerCount = 4;
    /// Vehicle id of a corner that lies in no load area.
    static constexpr int kNoCar = -1;

    /// The four corner collider objects (scene data).
    engine::GameObject* Collider1 = nullptr;
    engine::GameObject* Collider2 = nullptr;
    engine::GameObject* Collider3 = nullptr;
    engine::GameObject* Collider4 = nullptr;
    /// Starting values of the four outline flags (scene data, normally false).
    bool Collider1Triggered = false;
    bool Collider2Triggered = false;
    bool Collider3Triggered = false;
    bool Collider4Triggered = false;
    /// All four corners lie in the item's outline; the outline sets it every frame.
    bool IsInside = false;
    /// Kept for scene files; nothing sets or reads it.
    bool IsPartlyInside = false;
    /// Collider1 ... Collider4; the position is the corner index 0 to 3.
    std::vector<engine::GameObject*> ListOfColliders;
    /// Per corner index: the corner lies inside the item's outline.
    std::vector<bool> ListOfTriggerBooleans;
    /// Per corner index: id of the vehicle whose load area holds the corner, or kNoCar.
    std::vector<int> ListOfCarIdsWhereCornersAreInside;
    /// True while the telescope excavator's hook holds the item.
    bool IsGrabbed = false;
    /// The item's own body.
    engine::Rigidbody2D* rb = nullptr;

    static void Declare(engine::TypeBuilder<BaseItemScript>& t);

    /// Builds the corner lists and makes the item turn more sluggishly. Derived items that
    /// override Awake call this first.
    void Awake() override;

    /// Corner index (0 to 3) of `corner`, or -1 when it is none of this item's corners.
    int CornerIndexOf(const engine::GameObject& corner) const;
};

}  // namespace game
