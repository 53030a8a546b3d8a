#pragma once

#include "game/props/BridgeOutlineScript.h"

namespace game {

/// The second bridge outline: in level 6 of any world it takes either part, as long as it lies
/// inside.
class BridgePart2OutlineScript : public BridgeOutlineScript {
public:
    BridgePart2OutlineScript() : BridgeOutlineScript(2) {}

    static void Declare(engine::TypeBuilder<BridgePart2OutlineScript>& t) { DeclareOutline(t); }

protected:
    Mode ModeIn(int /*world*/, int level) const override { return level == 6 ? Mode::EitherPart : Mode::Idle; }
};

}  // namespace game
