/*
 * Keeps two lists of four corner flags, one per outline, and hands them out by reference, so an
 * outline marks corners directly on the part. Awake fills the lists from the scene's starting
 * values; from then on the lists hold the state, and the single flags are not read again here.
 */
#include "game/props/BridgePartScript.h"

namespace game {

void BridgePartScript::Declare(engine::TypeBuilder<BridgePartScript>& t) {
    t.Field("Collider1IsInsideBridgeOutline1", &BridgePartScript::Collider1IsInsideBridgeOutline1)
        .Field("Collider2IsInsideBridgeOutline1", &BridgePartScript::Collider2IsInsideBridgeOutline1)
        .Field("Collider3IsInsideBridgeOutline1", &BridgePartScript::Collider3IsInsideBridgeOutline1)
        .Field("Collider4IsInsideBridgeOutline1", &BridgePartScript::Collider4IsInsideBridgeOutline1)
        .Field("Collider1IsInsideBridgeOutline2", &BridgePartScript::Collider1IsInsideBridgeOutline2)
        .Field("Collider2IsInsideBridgeOutline2", &BridgePartScript::Collider2IsInsideBridgeOutline2)
        .Field("Collider3IsInsideBridgeOutline2", &BridgePartScript::Collider3IsInsideBridgeOutline2)
        .Field("Collider4IsInsideBridgeOutline2", &BridgePartScript::Collider4IsInsideBridgeOutline2);
}

void BridgePartScript::Awake() {
    BaseItemScript::Awake();
    // The position is the corner index: Collider1 is entry 0 and Collider4 is entry 3.
    ListOfInsideBridgeOutline1Booleans = {Collider1IsInsideBridgeOutline1, Collider2IsInsideBridgeOutline1,
                                          Collider3IsInsideBridgeOutline1, Collider4IsInsideBridgeOutline1};
    ListOfInsideBridgeOutline2Booleans = {Collider1IsInsideBridgeOutline2, Collider2IsInsideBridgeOutline2,
                                          Collider3IsInsideBridgeOutline2, Collider4IsInsideBridgeOutline2};
}

std::vector<bool>& BridgePartScript::InsideOutline(int outline) {
    // Any number other than 1 gives the list of outline 2.
    return outline == 1 ? ListOfInsideBridgeOutline1Booleans : ListOfInsideBridgeOutline2Booleans;
}

}  // namespace game
