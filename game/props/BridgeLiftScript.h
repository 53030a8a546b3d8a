#pragma once

#include "engine/core/ComponentType.h"
#include "game/props/ShuttlingSliderScript.h"

namespace game {

/// A lift bridge deck: it rides up and down its slider by itself.
class BridgeLiftScript : public ShuttlingSliderScript {
public:
    BridgeLiftScript() : ShuttlingSliderScript(0.4f, "BridgeLiftScript") {}

    static void Declare(engine::TypeBuilder<BridgeLiftScript>& t);
};

}  // namespace game
