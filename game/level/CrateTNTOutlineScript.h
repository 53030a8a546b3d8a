#pragma once

#include "game/level/LevelBoundOutlineScript.h"

namespace game {

/// The outline of the explosive crate; it works only in level 11 of a world.
class CrateTNTOutlineScript : public LevelBoundOutlineScript {
public:
    CrateTNTOutlineScript() : LevelBoundOutlineScript(11) {}
};

}  // namespace game
