/*
 * Lets the scene set the deck's speed, from 0 to 100.
 */
#include "game/props/BridgeLiftScript.h"

namespace game {

void BridgeLiftScript::Declare(engine::TypeBuilder<BridgeLiftScript>& t) {
    t.Field("Speed", &BridgeLiftScript::Speed, 0.0, 100.0);
}

}  // namespace game
