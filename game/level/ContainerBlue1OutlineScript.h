#pragma once

#include "game/level/LevelBoundOutlineScript.h"

namespace game {

/// The outline of the blue container; it works only in level 5 of a world.
class ContainerBlue1OutlineScript : public LevelBoundOutlineScript {
public:
    ContainerBlue1OutlineScript() : LevelBoundOutlineScript(5) {}
};

}  // namespace game
