#pragma once

#include "game/level/LevelBoundOutlineScript.h"

namespace game {

/// The outline of the red container; it works only in level 5 of a world.
class ContainerRed1OutlineScript : public LevelBoundOutlineScript {
public:
    ContainerRed1OutlineScript() : LevelBoundOutlineScript(5) {}
};

}  // namespace game
