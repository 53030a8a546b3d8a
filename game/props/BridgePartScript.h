#pragma once

#include "engine/core/ComponentType.h"
#include "game/level/BaseItemScript.h"

#include <vector>

namespace game {

/// A bridge part, a cargo item the player lays into one of two bridge outlines (scene names
/// BridgePart1Script and BridgePart2Script). Besides the item's own corner records it keeps,
/// per outline, which of its corners lie inside that outline.
class BridgePartScript : public BaseItemScript {
public:
    /// Starting values of the per-outline corner flags (scene data, normally false).
    bool Collider1IsInsideBridgeOutline1 = false;
    bool Collider2IsInsideBridgeOutline1 = false;
    bool Collider3IsInsideBridgeOutline1 = false;
    bool Collider4IsInsideBridgeOutline1 = false;
    bool Collider1IsInsideBridgeOutline2 = false;
    bool Collider2IsInsideBridgeOutline2 = false;
    bool Collider3IsInsideBridgeOutline2 = false;
    bool Collider4IsInsideBridgeOutline2 = false;
    /// Per corner index (as ListOfColliders): the corner lies inside outline 1, outline 2.
    std::vector<bool> ListOfInsideBridgeOutline1Booleans;
    std::vector<bool> ListOfInsideBridgeOutline2Booleans;

    static void Declare(engine::TypeBuilder<BridgePartScript>& t);

    /// The item's set-up, then the two per-outline lists.
    void Awake() override;

    /// The corner list of outline 1 or 2.
    std::vector<bool>& InsideOutline(int outline);
};

}  // namespace game
