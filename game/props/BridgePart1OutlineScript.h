#pragma once

#include "game/props/BridgeOutlineScript.h"

namespace game {

/// The first bridge outline: in world 3 level 7 it takes part 1 for good; in world 1 level 6
/// it takes either part, as long as it lies inside.
class BridgePart1OutlineScript : public BridgeOutlineScript {
public:
    BridgePart1OutlineScript() : BridgeOutlineScript(1) {}

    static void Declare(engine::TypeBuilder<BridgePart1OutlineScript>& t) { DeclareOutline(t); }

protected:
    Mode ModeIn(int world, int level) const override {
        if (world == 3 && level == 7) return Mode::LatchPart1;
        if (world == 1 && level == 6) return Mode::EitherPart;
        return Mode::Idle;
    }
};

}  // namespace game
